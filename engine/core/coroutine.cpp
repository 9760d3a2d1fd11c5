/*
 * Steps a routine together with the one it may have yielded, which its promise holds. Step goes
 * down to the innermost routine and resumes an outer one only when its inner one has ended.
 */
#include "engine/core/coroutine.hpp"

#include "engine/core/scope_exit.hpp"

namespace Engine {
namespace {

// A condition may use the object whose method yielded it, and whoever asks it does not know that object.
void TieToOwner(Wait& wait, const Owner& owner) {
    if (wait.kind != Wait::Kind::Condition) return;
    wait.condition = [owner, condition = std::move(wait.condition)] {
        const auto pin = owner.Pin();
        // A gone owner counts as a met condition, so the wait ends and the next Step finds the
        // routine done.
        return owner.IsGone() || condition();
    };
}

}  // namespace

Coroutine::~Coroutine() {
    if (frame) frame.destroy();
}

bool Coroutine::Step() {
    if (IsDone()) return false;
    promise_type& promise = frame.promise();
    if (std::exchange(promise.isStepping, true)) return true;  // Reached from inside its own step.

    const auto pin = promise.owner.Pin();
    // Comparing counts tells an error of this step from one already unwinding around it. An inner
    // routine's error marks the outer one as failed too.
    const ScopeExit leave([&promise, errors = std::uncaught_exceptions()] {
        promise.isStepping = false;
        promise.hasFailed = std::uncaught_exceptions() > errors;
    });
    // A routine just yielded is stepped at once, and if it ends without waiting, the outer one
    // resumes within the same Step.
    while (!promise.isInInner || !promise.inner.Step()) {
        if (promise.owner.IsGone()) return false;
        promise.isInInner = false;
        frame.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        if (frame.done()) return false;
        if (!promise.isInInner) break;
    }
    if (promise.isInInner) promise.wait = promise.inner.Current();
    TieToOwner(promise.wait, promise.owner);
    return true;
}

const Wait& Coroutine::Current() const { return frame.promise().wait; }

bool Coroutine::IsDone() const {
    return !frame || frame.done() || frame.promise().hasFailed || frame.promise().owner.IsGone();
}

}  // namespace Engine
