/*
 * Stateless helpers for easing, wrapping and powers of two. The angle functions take the shortest
 * turn from DeltaAngle, which rests on Repeat, and pass it to linear code. SmoothDamp keeps its
 * state in the caller's `velocity`, so the same variable must come back at each step.
 */
#include "engine/math/scalar.hpp"

#include <algorithm>
#include <bit>

#include "engine/math/spring.hpp"

namespace Engine::Math {

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The denormal floor lets two zeros pass the strict comparison.
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Rounding can lift a tiny negative t to `length` itself, so the upper end is a possible result.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0, length); }

float PingPong(float t, float length) { return length - std::abs(Repeat(t, 2 * length) - length); }

float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(target - current, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = DeltaAngle(current, target);
    if (std::abs(turn) < maxDelta) return target;
    return MoveTowards(current, current + turn, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // A zero step at the target would otherwise count as overshot and clear the velocity.
    if (deltaTime == 0) return current;
    const Spring spring(smoothTime);
    // With a reach of 5, going from 0 to 100 relaxes toward 5 instead of 100.
    const float stretch = Clamp(current - target, -spring.Reach(maxSpeed), spring.Reach(maxSpeed));
    const float next = current - stretch + spring.Relax(stretch, velocity, deltaTime);
    const bool overshot = (target > current) == (next > target);
    if (!overshot) return next;
    velocity = 0;
    return target;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

int NextPowerOfTwo(int value) {
    if (value < 1) return 0;
    // The cap keeps the rounded value within int.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::min(value, 1 << 30))));
}

int ClosestPowerOfTwo(int value) {
    if (value < 1) return 0;
    const int above = NextPowerOfTwo(value);
    const int below = above / 2;
    // 5 gives 4 (1 against 3); 6 is a tie and gives 8.
    return value - below < above - value ? below : above;
}

}  // namespace Engine::Math
