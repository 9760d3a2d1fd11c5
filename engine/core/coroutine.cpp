#include "engine/core/coroutine.hpp"

#include "engine/core/scope_exit.hpp"

namespace Engine {

Coroutine::~Coroutine() {
    if (frame) frame.destroy();
}

bool Coroutine::Step() {
    if (IsDone()) return false;
    promise_type& promise = frame.promise();
    if (std::exchange(promise.isStepping, true)) return true;  // Reached from inside its own step.

    const auto pin = promise.owner.Pin();
    const ScopeExit leave([&promise, errors = std::uncaught_exceptions()] {
        promise.isStepping = false;
        promise.hasFailed = std::uncaught_exceptions() > errors;
    });
    while (!promise.isInInner || !promise.inner.Step()) {
        if (promise.owner.IsGone()) return false;
        promise.isInInner = false;
        frame.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        if (!promise.isInInner) return !frame.done();
    }
    return true;
}

const Wait& Coroutine::Current() const {
    const promise_type& promise = frame.promise();
    return promise.isInInner ? promise.inner.Current() : promise.wait;
}

bool Coroutine::IsDone() const {
    return !frame || frame.done() || frame.promise().hasFailed || frame.promise().owner.IsGone();
}

}  // namespace Engine
