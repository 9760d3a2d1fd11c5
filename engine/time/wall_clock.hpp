#pragma once

#include "engine/time/date_time.hpp"

namespace Engine {

// Takes the running application's wall clock off the system's: DateTime::Now() gives `now`, and from here on moves only
// with the frames.
void SetWallClock(DateTime now);

}  // namespace Engine
