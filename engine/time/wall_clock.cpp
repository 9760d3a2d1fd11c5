/*
 * Gives the current local time, either from the system or from a set time plus the unscaled time
 * that has passed since.
 */
#include "engine/time/wall_clock.hpp"

#include "engine/core/application.hpp"

namespace Engine {
namespace {

// The set time and the reading of the unscaled clock that belongs to it; Now() needs the pair.
struct SteppedWallClock {
    DateTime setTo;
    double setAt = 0;
};

}  // namespace

void SetWallClock(DateTime now) {
    Service<SteppedWallClock>() = {DateTime(now.Ticks(), DateTimeKind::Local), Time::PreciseUnscaled()};
}

DateTime DateTime::Now() {
    // Set to 12:00:00 at reading 5, the clock shows 12:00:03 at reading 8.
    const auto* clock = Application::Exists() ? Application::Current().FindService<SteppedWallClock>() : nullptr;
    return clock ? clock->setTo.AddSeconds(Time::PreciseUnscaled() - clock->setAt) : SystemNow();
}

}  // namespace Engine
