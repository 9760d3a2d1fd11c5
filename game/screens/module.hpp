#pragma once

#include "engine/core/application.hpp"

namespace Nestwell {

// The menus, the dialogs and the floating messages. It also makes them the game's screens.
void RegisterScreens(Engine::Application& application);

}  // namespace Nestwell
