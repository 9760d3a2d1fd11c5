/*
 * Adds the particle system's type to the registry of the application it is given.
 */
#include "engine/particles/module.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/particles/particle_system.hpp"

namespace Engine {

void RegisterParticles(Application& application) { application.Types().Add<ParticleSystem>(); }

}  // namespace Engine
