/*
 * Adds the developer console window and its log page to the application's type registry in one
 * call.
 */
#include "framework/devconsole/module.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/devconsole/developer_console.hpp"
#include "framework/devconsole/log_console.hpp"

namespace Kavo {

void RegisterDeveloperConsole(Engine::Application& application) {
    application.Types().Add<Console::DeveloperConsole, Console::LogConsole>();
}

}  // namespace Kavo
