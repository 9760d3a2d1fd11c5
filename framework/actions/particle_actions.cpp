/*
 * Registers actions that play, stop, pause, clear and simulate a particle system or switch its
 * emission. The family finds the system at state entry, searching children too, and passes it to
 * the declared function.
 */
#include "engine/particles/particle_system.hpp"
#include "framework/actions/families.hpp"
#include "framework/actions/scene_object_action.hpp"
#include "framework/foundation/extensions/object_extension.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Engine::ParticleSystem;
using AbstractParticleSystemAction = SceneComponentAction<ParticleSystem, Lookup::AtEntry, Search::Children>;

void SwitchEmission(ParticleSystem& target, bool enable, bool includeChildren) {
    using Extensions::ParticleSystemExtension::EnableEmission;
    // Without children only the system that the action found is touched.
    if (!includeChildren) return EnableEmission(target, enable);
    // Here the target gets no call of its own; it is switched only as part of what the search
    // returns.
    for (const auto& system : target.GetComponentsInChildren<ParticleSystem>()) EnableEmission(*system, enable);
}

}  // namespace

void RegisterParticleActions(Engine::TypeRegistry& types) {
    const Family<AbstractParticleSystemAction> particles(types, "Kavo.StateMachine.Actions.ParticleSystem");
    // One setting object serves the four declarations that follow, so its name stays the same in
    // them.
    const In<bool> includeChildren("includeChildren");
    particles.Function("Play", includeChildren, &ParticleSystem::Play);
    particles.Function("Stop", includeChildren, &ParticleSystem::Stop);
    particles.Function("Pause", includeChildren, &ParticleSystem::Pause);
    particles.Function("Clear", includeChildren, &ParticleSystem::Clear);
    // The four values go to Simulate in the order in which they are listed.
    particles.Function("Simulate", In<float>("time"), In<bool>("widthChildren"), Plain<bool>("restart"),
                       Plain<bool>("fixedTimeStep"), &ParticleSystem::Simulate);
    particles.Function("EnableEmission", In<bool>("enable"), In<bool>("includeChildren", true), SwitchEmission);
}

}  // namespace Kavo::StateMachine::Actions
