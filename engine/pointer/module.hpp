/*
 * Declares the call that registers the pointer components with an application.
 */
#pragma once

namespace Engine {

class Application;

void RegisterPointer(Application& application);

}  // namespace Engine
