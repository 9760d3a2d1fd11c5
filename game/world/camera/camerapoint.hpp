#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::World {

// The pose of a close-up. With a target it keeps looking at that, and on a picture narrower than its kept aspect it
// stands as much farther from the target, or nearer, as the main camera needs to see as far to the target's sides as
// at that aspect.
class Camerapoint final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<Camerapoint>& type);

    void Awake() override;
    void Update() override;

private:
    float FramingDistanceScale() const;

    Engine::Handle<Engine::Transform> target;
    Engine::Vector3 targetOffset;
    // 0 keeps the point where it was placed on every shape.
    float keptAspect = 0;

    Engine::Vector3 placedPosition;
};

}  // namespace Nestwell::GameLogic::World
