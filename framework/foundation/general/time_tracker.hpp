#pragma once

#include "engine/time/date_time.hpp"
#include "framework/foundation/general/routine.hpp"

namespace Kavo::General {

// Ticks every `interval` seconds of game time, from its construction until it is disposed of or destroyed.
class TimeTracker : public Engine::Tracked {
public:
    TimeTracker(Engine::DateTime startTime, int interval);
    TimeTracker(const TimeTracker&) = delete;
    TimeTracker& operator=(const TimeTracker&) = delete;
    ~TimeTracker() override;

    // Raises OnTimerFinished and drops all handlers.
    void Dispose();

    // At the first tick after the date has changed, with the whole days that have passed, but at least 1.
    Engine::Multicast<int> OnDayChanged;
    Engine::Multicast<> OnTimerInterval;
    Engine::Multicast<> OnTimerFinished;

private:
    Engine::Coroutine Tick(float interval);
    void CheckDate();
    void Stop();

    Engine::DateTime lastTimerEvent;
    Routine::Pointer updateRoutine;
};

}  // namespace Kavo::General
