/*
 * Keeps one Tick job that raises OnTimerInterval after each wait and then compares dates, until
 * Stop, called by Dispose and the destructor, kills it.
 */
#include "framework/foundation/general/time_tracker.hpp"

namespace Kavo::General {

TimeTracker::TimeTracker(Engine::DateTime startTime, int interval)
    : lastTimerEvent(startTime), updateRoutine(Routine::Create(Tick(static_cast<float>(interval)))) {}

TimeTracker::~TimeTracker() { Stop(); }

void TimeTracker::Dispose() {
    Stop();
    OnDayChanged.Clear();
    OnTimerInterval.Clear();
    // The handlers are moved out before they run, so one of them may destroy the tracker.
    std::exchange(OnTimerFinished, {})();
}

Engine::Coroutine TimeTracker::Tick(float interval) {
    const Engine::Handle<TimeTracker> self = this;
    while (true) {
        co_yield Engine::WaitForSeconds(interval);
        OnTimerInterval();
        // A handler may have destroyed the tracker.
        if (self && OnDayChanged) CheckDate();
    }
}

void TimeTracker::CheckDate() {
    const Engine::DateTime now = Engine::DateTime::Now();
    const int days = (now - lastTimerEvent).Days();
    // From 23:00 to 01:00 is 0 whole days, but the day number differs, so handlers get 1.
    if (days < 1 && now.Day() == lastTimerEvent.Day()) return;
    lastTimerEvent = now;
    OnDayChanged(std::max(days, 1));
}

void TimeTracker::Stop() {
    if (const Routine::Pointer job = std::exchange(updateRoutine, nullptr)) job->KillRoutine();
}

}  // namespace Kavo::General
