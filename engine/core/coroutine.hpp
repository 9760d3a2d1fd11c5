#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/owner.hpp"

namespace Engine {

struct RunningRoutine;

// Refers to a started routine. Yielding it waits until that routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    // The routine is abandoned where it stands. It may stop itself.
    void Stop() const;

private:
    friend class RoutineScheduler;

    std::weak_ptr<RunningRoutine> routine;
};

// What a routine yields: when it wants to go on. Never sooner than the next frame, except at the end of this one.
struct Wait {
    enum class Kind { NextFrame, Seconds, UnscaledSeconds, EndOfFrame, Condition, Routine };

    Wait(Kind kind = Kind::NextFrame, float seconds = 0) : kind(kind), seconds(seconds) {}
    Wait(RoutineHandle routine) : kind(Kind::Routine), routine(std::move(routine)) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
    RoutineHandle routine;
};

inline Wait NextFrame() { return {}; }
inline Wait WaitForSeconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait WaitForSecondsRealtime(float seconds) { return {Wait::Kind::UnscaledSeconds, seconds}; }
inline Wait WaitForEndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// These take only a named predicate: g++ 12 destroys a lambda written inside a co_yield expression twice.
template <class Predicate>
Wait WaitUntil(Predicate& predicate) {
    return Wait(std::function<bool()>(predicate));
}

template <class Predicate>
Wait WaitWhile(Predicate& predicate) {
    return Wait(std::function<bool()>(std::not_fn(predicate)));
}

// The body of a routine: a function that runs in steps, from one co_yield to the next. Take arguments by value, and
// never write one as a capturing lambda. Yielding another Coroutine runs that one to its end first.
// A method of a tracked or shared object belongs to that object, and simply ends when the object is gone.
class [[nodiscard]] Coroutine {
public:
    struct promise_type;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Coroutine& operator=(Coroutine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Coroutine();

    // Runs to the next yield. False once the body has ended; an error ends it and reaches the caller.
    bool Step();
    // What the last step yielded.
    const Wait& Current() const;
    bool IsDone() const;

private:
    explicit Coroutine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

struct Coroutine::promise_type {
    promise_type() = default;

    // A method's object comes first among the arguments. g++ 12 deduces a reference for Self, hence the cast.
    template <class Self, class... Arguments>
    promise_type([[maybe_unused]] Self& self, Arguments&&...) {
        using Class = std::remove_cvref_t<Self>;
        if constexpr (CanOwn<Class>) owner = Owner(*reinterpret_cast<const Class*>(&self));
    }

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(Wait yielded) {
        wait = std::move(yielded);
        return {};
    }

    std::suspend_always yield_value(Coroutine yielded) {
        inner = std::move(yielded);
        isInInner = true;
        return {};
    }

    Owner owner;
    Wait wait;
    Coroutine inner;
    std::exception_ptr error;
    bool isInInner = false;
    bool isStepping = false;
    bool hasFailed = false;
};

}  // namespace Engine
