/*
 * Pausing saves the body's velocities and kinematic flag before making it kinematic; continuing or
 * resetting ends in Resume, which wakes the body only if it is not kinematic.
 */
#include "framework/media/physics/pausable_rigidbody.hpp"

#include "engine/core/type.hpp"

namespace Kavo::Physics {

void PausableRigidbody::Describe(Engine::Type<PausableRigidbody>& type) {
    type.Base<CachedComponent>().Requires<Engine::Rigidbody>();
}

bool PausableRigidbody::Pause() {
    // A second pause must not get further: it would save the paused state, kinematic, over the
    // real one.
    if (isPaused) return false;
    Engine::Rigidbody& body = *cachedRigidbody;
    wasKinematic = body.IsKinematic();
    lastVelocity = body.Velocity();
    lastAngularVelocity = body.AngularVelocity();
    body.SetIsKinematic(true);
    body.Sleep();
    isPaused = true;
    return true;
}

bool PausableRigidbody::Continue() {
    if (!isPaused) return false;
    // This has to come before Resume, which reads the flag from the body to choose between sleep
    // and motion.
    cachedRigidbody->SetIsKinematic(wasKinematic);
    Resume();
    return true;
}

void PausableRigidbody::DoReset() {
    lastVelocity = lastAngularVelocity = {};
    Resume();
}

void PausableRigidbody::Resume() {
    isPaused = false;
    Engine::Rigidbody& body = *cachedRigidbody;
    if (body.IsKinematic()) return body.Sleep();
    body.WakeUp();
    body.SetVelocity(lastVelocity);
    body.SetAngularVelocity(lastAngularVelocity);
}

}  // namespace Kavo::Physics
