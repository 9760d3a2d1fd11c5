/*
 * Finds the two keys around a time and blends their colours, holding the end colours outside.
 */
#include "engine/math/gradient.hpp"

#include <algorithm>

namespace Engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White;
    // Needs keys sorted by time; a time exactly on a key yields that key's colour.
    const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const GradientKey& previous = next[-1];
    return Lerp(previous.color, next->color, Math::InverseLerp(previous.time, next->time, time));
}

}  // namespace Engine
