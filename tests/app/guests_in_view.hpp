#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/driver.hpp"

namespace Nestwell {

// The guests whose names the close-up's plate shows now although their models lie off the screen.
std::vector<std::string> GuestsNamedOutOfView();

// Runs the game until `isDone`, and fails for each frame in which the plate names a guest out of view, with a picture
// of the first.
void WatchThePlateUntil(Testing::Driver& game, std::string_view what, const std::function<bool()>& isDone,
                        std::string_view photograph);

}  // namespace Nestwell
