/*
 * Builds coroutines that move a number linearly to a target and report it through callbacks. The
 * four Start functions all end in Count; those that take a time turn it into a speed first, and
 * Count turns the speed back into a duration. Counting down works the same way, since the distance
 * has no sign.
 */
#include "framework/foundation/utilities/counter_utility.hpp"

#include "engine/core/time.hpp"
#include "engine/math/scalar.hpp"

namespace Kavo::Utilities::CounterUtility {
namespace {

using Engine::Callback;
using General::Routine;

// Taking doubles keeps the difference of two far-apart ints from overflowing.
float Distance(double from, double to) { return static_cast<float>(std::abs(to - from)); }

// The parameters are taken by value because the coroutine runs on after its caller has returned.
template <class Number>
Engine::Coroutine Count(Number start, Number target, float speed, float delay, Callback<void(Number)> onUpdate,
                        Callback<> onStart, Callback<> onComplete) {
    co_yield Engine::WaitForSeconds(delay);
    onStart();

    // With no distance to cover this may be NaN, which also ends the loop.
    const float duration = Distance(start, target) / speed;
    // From 0 to 100 at speed 50 the duration is 2 seconds. A last frame that overshoots is
    // clamped, so it reports the target exactly.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Engine::Time::UnscaledDeltaTime();
        const double value = std::lerp(start, target, Engine::Math::Clamp01(elapsed / duration));
        if constexpr (std::is_integral_v<Number>) {
            const int rounded = Engine::Math::RoundToInt(value);
            onUpdate(rounded);
            // From 0 to 10 in 1 second, the 9.6 at 0.96 seconds rounds to 10, so counting ends
            // early and completes in the same frame.
            if (rounded == target) break;
        } else {
            onUpdate(static_cast<float>(value));
        }
        co_yield Engine::NextFrame();
    }
    onComplete();
}

}  // namespace

Routine::Pointer StartCountUp(int value, int target, float speed, float delay, Callback<void(int)> onUpdate,
                              Callback<> onStart, Callback<> onComplete) {
    return Routine::Create(Count(value, target, speed, delay, onUpdate, onStart, onComplete));
}

Routine::Pointer StartCountUpTime(int value, int target, float time, float delay, Callback<void(int)> onUpdate,
                                  Callback<> onStart, Callback<> onComplete) {
    // A distance of 100 in 2 seconds gives speed 50, which Count divides back into 2 seconds.
    return StartCountUp(value, target, Distance(value, target) / time, delay, onUpdate, onStart, onComplete);
}

Routine::Pointer StartFloatCountUp(float value, float target, float speed, float delay, Callback<void(float)> onUpdate,
                                   Callback<> onStart, Callback<> onComplete) {
    return Routine::Create(Count(value, target, speed, delay, onUpdate, onStart, onComplete));
}

Routine::Pointer StartFloatCountUpByTime(float value, float target, float time, float delay,
                                         Callback<void(float)> onUpdate, Callback<> onStart, Callback<> onComplete) {
    return StartFloatCountUp(value, target, Distance(value, target) / time, delay, onUpdate, onStart, onComplete);
}

}  // namespace Kavo::Utilities::CounterUtility
