#pragma once

#include <vector>

namespace Engine {

// Tangents are slopes. An infinite one makes a step: the earlier key's value holds until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

// A cubic Hermite curve through keys in order of time. Beyond its first and last key it stays level.
struct AnimationCurve {
    std::vector<Keyframe> keys;

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    // Keeps the keys in order, and replaces one at the same time.
    void AddKey(Keyframe key);
    // Sets the tangents so that straight lines join the keys.
    void Straighten();

    bool operator==(const AnimationCurve&) const = default;
};

}  // namespace Engine
