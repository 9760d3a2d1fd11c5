/*
 * Declares the call that registers the developer console's types with an application.
 */
#pragma once

#include "engine/core/application.hpp"

namespace Kavo {

void RegisterDeveloperConsole(Engine::Application& application);

}  // namespace Kavo
