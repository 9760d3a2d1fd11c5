/*
 * Declares the call that adds the UI module to an application.
 */
#pragma once

namespace Engine {

class Application;

void RegisterInterface(Application& application);

}  // namespace Engine
