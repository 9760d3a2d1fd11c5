#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::Animation {

// Bends an arm late in each frame so that its wrist reaches a target. The bones lie along their negative x axes, and
// the elbow turns about its z axis.
class InverseKinematicLimb final : public General::CachedComponent {
public:
    static void Describe(Engine::Type<InverseKinematicLimb>& type);

    Engine::Handle<Engine::Transform> Target() const { return target; }
    void SetTarget(Engine::Handle<Engine::Transform> value) { target = value; }

    void Awake() override { Measure(); }
    void Start() override { Measure(); }
    void LateUpdate() override;

private:
    void Measure();

    Engine::Handle<Engine::Transform> target;
    Engine::Handle<Engine::Transform> upperArm;
    Engine::Handle<Engine::Transform> forearm;
    Engine::Handle<Engine::Transform> wrist;
    // The elbow points towards it.
    Engine::Handle<Engine::Transform> elbowWeight;
    // This reaches the target in the wrist's place.
    Engine::Handle<Engine::Transform> offset;
    float foreArmLength = 0;
    float upperArmLength = 0;
};

}  // namespace Kavo::Animation
