#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::World {

// The pose of a close-up. With a target it keeps looking at that.
class Camerapoint final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<Camerapoint>& type);

    void Update() override;

private:
    Engine::Handle<Engine::Transform> target;
    Engine::Vector3 targetOffset;
};

}  // namespace Nestwell::GameLogic::World
