/*
 * Evaluates curves made of keys and builds the two common shapes. AddKey keeps the order of time
 * that the binary search in Evaluate depends on, so code that edits `keys` directly must keep it
 * too.
 */
#include "engine/math/curve.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Between(const Keyframe& from, const Keyframe& to, float time) {
    // Has to come before the formula, where an infinite slope times 0 would give NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The first term eases between the values with level ends, and the second bends it to the
    // slopes; `span` turns slopes per unit of time into slopes per t. From 0 to 10 with level
    // tangents, t = 0.25 gives 1.5625 and t = 0.5 gives 5.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times leave one key, holding the end value.
    AnimationCurve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.Straighten();
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    AnimationCurve curve;
    curve.AddKey({startTime, startValue});
    curve.AddKey({endTime, endValue});
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so the key before it is at or before `time`
    // and the span is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Between(next[-1], *next, time);
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (place != keys.end() && place->time == key.time) {
        *place = key;
    } else {
        keys.insert(place, key);
    }
}

void AnimationCurve::Straighten() {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        Keyframe &from = keys[i - 1], &to = keys[i];
        // Both sides of the gap get its slope. The first key's inTangent and the last one's
        // outTangent stay as they were; Evaluate never reads them.
        from.outTangent = to.inTangent = (to.value - from.value) / (to.time - from.time);
    }
}

}  // namespace Engine
