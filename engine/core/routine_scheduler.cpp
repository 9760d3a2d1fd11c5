/*
 * Runs coroutines across frames. Start steps a body to its first yield, BeginWait records what
 * that yield asks for, and ResumeDue, bound to the Routines and EndOfFrame phases, steps the body
 * again once IsDue agrees. Stopping only sets a flag; ResumeDue drops ended routines after its
 * pass.
 */
#include "engine/core/routine_scheduler.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace Engine {

struct RunningRoutine {
    Coroutine body;
    Handle<Object> host;
    Wait wait;
    double dueTime = 0;
    std::int64_t yieldFrame = 0;
    std::vector<std::weak_ptr<RunningRoutine>> waiters;
    bool isStopped = false;

    // A host that was set and is now gone tests false but still counts as set, which ends the
    // routine. One that never had a host runs on.
    bool IsRunning() const { return !isStopped && (host || !host.IsSet()); }
};

namespace {

// Frame times add up with rounding errors; sixty frames of a sixtieth must make a second.
constexpr double TimeTolerance = 1e-6;

bool IsDue(RunningRoutine& routine, bool isEndOfFrame) {
    const Wait& wait = routine.wait;
    if (isEndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
    // Keeps a routine from going on in the frame in which it yielded. The end-of-frame pass has
    // already returned above, so an EndOfFrame wait can end in that same frame.
    if (routine.yieldFrame == Time::FrameCount()) return false;
    switch (wait.kind) {
        case Wait::Kind::NextFrame: return true;
        // A routine due at 1.0 resumes at 0.9999995, as the tolerance lifts that to 1.0000005.
        // Negating the comparison makes a NaN due time count as due instead of waiting for ever.
        case Wait::Kind::Seconds: return !(Time::Precise() + TimeTolerance < routine.dueTime);
        case Wait::Kind::UnscaledSeconds: return !(Time::PreciseUnscaled() + TimeTolerance < routine.dueTime);
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Condition: return wait.condition();
        case Wait::Kind::Routine: return !wait.routine.IsRunning();
    }
    return false;
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->isStopped = true;
}

RoutineScheduler::RoutineScheduler() {
    Application& application = Application::Current();
    application.On(Phase::Routines).Add(this, &RoutineScheduler::ResumeDue, false);
    application.On(Phase::EndOfFrame).Add(this, &RoutineScheduler::ResumeDue, true);
    application.onTeardown.Add(this, &RoutineScheduler::Clear);
}

RoutineHandle RoutineScheduler::Start(Coroutine body, Handle<Object> host) {
    const auto routine = std::make_shared<RunningRoutine>();
    routine->body = std::move(body);
    routine->host = host;
    // Listed before the first step, so that a StopAll from inside the body reaches it too.
    routines.push_back(routine);
    Resume(routine);
    return RoutineHandle(routine);
}

void RoutineScheduler::StopAll(const Object& host) {
    for (const auto& routine : routines) routine->isStopped |= routine->host == &host;
}

void RoutineScheduler::ResumeDue(bool isEndOfFrame) {
    // The count is fixed at the start: routines started during the pass have had their first step
    // and wait for a later one. Indexing survives the list growing.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        bool isDue = false;
        if (!routine.IsRunning()) continue;
        // A condition that throws is logged and ends its routine, or it would fail again on each
        // pass.
        if (!Guarded(routine.host.Get(), [&] { isDue = IsDue(routine, isEndOfFrame); })) routine.isStopped = true;
        // Asked again because the condition itself may have stopped the routine or destroyed its
        // host.
        if (isDue && routine.IsRunning()) Resume(routines[i]);
    }

    // Set aside first: the locals of an abandoned body may start routines as they are destroyed.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines) {
        if (!routine->IsRunning()) ended.push_back(std::move(routine));
    }
    // Moving out left null pointers, which go before the bodies in ended are destroyed on return.
    if (!ended.empty()) std::erase(routines, nullptr);
}

void RoutineScheduler::Resume(std::shared_ptr<RunningRoutine> routine) {
    // Stays false if the step throws, so a failed body ends like a finished one and its waiters go
    // on.
    bool hasYielded = false;
    Guarded(routine->host.Get(), [&] { hasYielded = routine->body.Step(); });
    if (hasYielded) return BeginWait(routine);

    routine->isStopped = true;
    // Waiters continue at once, without waiting for the next pass. Those of a routine stopped
    // between steps are picked up by IsDue instead.
    for (const auto& entry : std::exchange(routine->waiters, {})) {
        if (const auto waiter = entry.lock(); waiter && waiter->IsRunning()) Resume(waiter);
    }
}

void RoutineScheduler::BeginWait(const std::shared_ptr<RunningRoutine>& routine) {
    const Wait& wait = routine->wait = routine->body.Current();
    const bool isScaled = wait.kind == Wait::Kind::Seconds;
    routine->dueTime = (isScaled ? Time::Precise() : Time::PreciseUnscaled()) + wait.seconds;
    routine->yieldFrame = Time::FrameCount();
    if (wait.routine.IsRunning()) wait.routine.routine.lock()->waiters.push_back(routine);
}

// The member is empty before the bodies die, so their destructors can still start routines.
void RoutineScheduler::Clear() { std::exchange(routines, {}).clear(); }

RoutineHandle StartRoutine(Coroutine body) { return Service<RoutineScheduler>().Start(std::move(body)); }

}  // namespace Engine
