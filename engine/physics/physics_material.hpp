#pragma once

#include "engine/core/data_asset.hpp"

namespace Engine {

// The surface of a 3-D or 2-D collider.
class PhysicsMaterial : public DataAsset {
public:
    static void Describe(Type<PhysicsMaterial>& type);

    static constexpr float UsualFriction = 0.6f;

    float friction = UsualFriction;
    // From 0, no bounce, to 1, no loss of speed.
    float bounciness = 0;
};

}  // namespace Engine
