#pragma once

#include <string>

namespace Engine {

// A box of the desktop's own that waits until the player closes it, for what must be said when the game has no window
// to say it in. False, with nothing shown, where there is no display.
bool ShowMessageBox(const std::string& title, const std::string& message);

}  // namespace Engine
