/*
 * Wraps coroutines in jobs and drives them to their end. The static waits each build a small
 * coroutine and pass it to Create, which starts it unless told otherwise. Launch hands DoWork to
 * the RoutineManager; DoWork steps the body, then runs the children, then raises OnJobComplete.
 * Pausing and killing only set flags, which DoWork reads between two steps.
 */
#include "framework/foundation/general/routine.hpp"

#include "framework/foundation/general/routine_manager.hpp"

namespace Kavo::General {
namespace {

using Engine::Callback;
using Engine::Coroutine;

// The parameters are taken by value because the coroutine outlives the call that made it. If the
// job is killed during the wait, the body is not stepped again and onComplete never runs.
Coroutine CallAfter(Engine::Wait wait, Callback<> onComplete) {
    co_yield wait;
    onComplete();
}

Coroutine CallAfterFrames(int frames, Callback<> onComplete) {
    // With `frames` at 2 this yields twice; at zero or below it does not yield, and the callback
    // runs in the first step.
    for (int frame = 0; frame < frames; ++frame) co_yield Engine::NextFrame();
    onComplete();
}

// Waits until the predicate has given each of the answers in turn.
Coroutine CallAfterAnswers(Routine::Predicate predicate, std::vector<bool> answers, Callback<> onComplete) {
    for (const bool answer : answers) {
        // An empty predicate passes every wait, so the loop runs out instead of hanging, and the
        // test after it then withholds the callback.
        auto isAnswered = [predicate, answer] { return !predicate || predicate() == answer; };
        co_yield Engine::WaitUntil(isAnswered);
    }
    if (predicate) onComplete();
}

}  // namespace

Routine::Pointer Routine::Create(Coroutine body, bool shouldStart, Callback<void(bool)> onComplete) {
    const auto job = std::make_shared<Routine>(std::move(body));
    // The handler goes in before the start, because a body that never waits can complete during
    // Start.
    job->OnJobComplete.Add(std::move(onComplete));
    if (shouldStart) job->Start();
    return job;
}

Routine::Pointer Routine::WaitForSeconds(float time, Callback<> onComplete) {
    return Create(CallAfter(Engine::WaitForSeconds(time), std::move(onComplete)));
}

Routine::Pointer Routine::WaitForSecondsRealtime(float time, Callback<> onComplete) {
    return Create(CallAfter(Engine::WaitForSecondsRealtime(time), std::move(onComplete)));
}

Routine::Pointer Routine::WaitForEndOfFrame(Callback<> onComplete) {
    return Create(CallAfter(Engine::WaitForEndOfFrame(), std::move(onComplete)));
}

Routine::Pointer Routine::WaitFrames(int frames, Callback<> onComplete) {
    return Create(CallAfterFrames(frames, std::move(onComplete)));
}

Routine::Pointer Routine::WaitUntil(Predicate predicate, Callback<> onComplete) {
    return Create(CallAfterAnswers(std::move(predicate), {true}, std::move(onComplete)));
}

Routine::Pointer Routine::WaitWhile(Predicate predicate, Callback<> onComplete) {
    return Create(CallAfterAnswers(std::move(predicate), {false}, std::move(onComplete)));
}

Routine::Pointer Routine::WaitUntilWhile(Predicate predicate, Callback<> onComplete) {
    // The answers are taken in order: it first waits for true, then for the next false. A
    // predicate that is false from the outset does not end it.
    return Create(CallAfterAnswers(std::move(predicate), {true, false}, std::move(onComplete)));
}

void Routine::Start() { Launch(); }

Coroutine Routine::StartAsRoutine() { return RunToEnd(shared_from_this()); }

void Routine::KillRoutine() {
    wasKilled = true;
    isRunning = false;
    isPaused = false;
}

void Routine::KillRoutine(float delay) {
    // The delay is a job of its own, and its callback shares ownership, so this job stays alive
    // until the delay is over even if it has completed by then.
    WaitForSecondsRealtime(delay, [job = shared_from_this()] { job->KillRoutine(); });
}

Routine::Pointer Routine::CreateAndAddChildRoutine(Coroutine childBody) {
    // The child is left unstarted, because DoWork starts it when its turn comes.
    return children.emplace_back(Create(std::move(childBody), false));
}

// The argument may refer to an element of `children`, which erasing would overwrite during the
// comparison, so a copy is compared. A child that is already running has left the list and is not
// affected.
void Routine::RemoveChildRoutine(const Pointer& child) { std::erase(children, Pointer(child)); }

Engine::RoutineHandle Routine::Launch() {
    // Must be set before DoWork is first stepped, or its loop would end at once.
    isRunning = true;
    return RoutineManager::Instance()->StartRoutine(DoWork(shared_from_this()));
}

Coroutine Routine::RunToEnd(Pointer job) {
    const Engine::RoutineHandle driver = job->Launch();
    // A job that completed within Launch leaves nothing to wait for. Waiting on the driver and not
    // on `isRunning` matters after a kill, which clears the flag while DoWork has yet to complete.
    if (driver.IsRunning()) co_yield driver;
}

// Static, with the pointer as a parameter, so that the coroutine itself keeps the job alive.
Coroutine Routine::DoWork(Pointer job) {
    while (job->isRunning) {
        if (job->isPaused) {
            co_yield Engine::NextFrame();
        } else if (job->body.Step()) {
            co_yield job->body.Current();
        } else {
            // The list is read afresh each time, so children added while another runs get their
            // turn too. Added as A, B, C, they run as C, B, A.
            while (!job->children.empty()) {
                Coroutine child = job->children.back()->StartAsRoutine();
                // The coroutine just made holds the child, so removing it from the list does not
                // destroy it.
                job->children.pop_back();
                co_yield std::move(child);
            }
            job->isRunning = false;
        }
    }
    job->OnJobComplete(job->wasKilled);
}

}  // namespace Kavo::General
