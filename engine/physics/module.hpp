/*
 * Declares the call that makes the physics types known to an application.
 */
#pragma once

namespace Engine {

class Application;

void RegisterPhysics(Application& application);

}  // namespace Engine
