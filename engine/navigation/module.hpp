/*
 * Declares the call that registers navigation's types with an application.
 */
#pragma once

namespace Engine {

class Application;

void RegisterNavigation(Application& application);

}  // namespace Engine
