#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::Rendering {

// Turns its object to face the main camera, or another target, late in each frame.
class Billboard final : public General::CachedComponent {
public:
    enum class Axis { Up, Down, Left, Right, Forward, Back };
    // Along this axis the target counts as level with the object.
    enum class Constrain { None, X, Y, Z };

    static void Describe(Engine::Type<Billboard>& type);

    void LateUpdate() override;

    Engine::Handle<Engine::Transform> target;
    bool alwaysUseMain = true;
    bool flipForward = false;
    // Whether `axis`, the object's up direction, turns with the target.
    bool applyTargetUp = true;
    Axis axis = Axis::Up;
    Constrain constrain = Constrain::None;
};

}  // namespace Kavo::Rendering
