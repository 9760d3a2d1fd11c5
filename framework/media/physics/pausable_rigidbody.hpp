#pragma once

#include "engine/physics/rigidbody.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "framework/foundation/general/interfaces.hpp"

namespace Kavo::Physics {

// Freezes its object's rigid body, and later lets it go on as it was moving.
class PausableRigidbody : public General::CachedComponent, public General::IPausable, public General::IReset {
public:
    static void Describe(Engine::Type<PausableRigidbody>& type);

    void Awake() override { cachedRigidbody = GetComponent<Engine::Rigidbody>(); }

    bool IsPaused() const override { return isPaused; }
    bool Pause() override;
    bool Continue() override;
    // A body that is reset while paused stays kinematic.
    void DoReset() override;

private:
    void Resume();

    Engine::Handle<Engine::Rigidbody> cachedRigidbody;
    Engine::Vector3 lastVelocity;
    Engine::Vector3 lastAngularVelocity;
    bool wasKinematic = false;
    bool isPaused = false;
};

}  // namespace Kavo::Physics
