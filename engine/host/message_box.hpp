#pragma once

#include <exception>
#include <string>

#include "engine/core/notices.hpp"

namespace Engine {

// What the game says when it cannot start: the words of a PlayerError, and a plain sentence for any other failure,
// whose own text is in a library's words and English alone, and so only for the terminal.
PlayerWords WhyItCannotStart(const std::exception& error);

// A box of the desktop's own that waits until the player closes it, for what must be said when the game has no window
// to say it in. False, with nothing shown, where there is no display.
bool ShowMessageBox(const std::string& title, const std::string& message);

}  // namespace Engine
