/*
 * Declares the call that registers the 2-D physics component types.
 */
#pragma once

namespace Engine {

class Application;

void RegisterPhysics2D(Application& application);

}  // namespace Engine
