/*
 * Declares the registration of particles; the application needs only a forward declaration.
 */
#pragma once

namespace Engine {

class Application;

void RegisterParticles(Application& application);

}  // namespace Engine
