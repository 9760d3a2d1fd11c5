/*
 * Finds a channel's value at a time between its keys; times outside them take the first or last
 * value.
 */
#include "engine/render/model_clip.hpp"

#include <algorithm>

namespace Engine {

Vector4 ModelChannel::Sample(float time) const {
    const std::size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size() || stepped) return values[next - 1];

    const Vector4 from = values[next - 1], to = values[next];
    const float t = Math::InverseLerp(times[next - 1], times[next], time);
    if (property != Property::Rotation) return Lerp(from, to, t);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative blends along the shorter way.
    return Normalized(Lerp(from, Dot(from, to) < 0 ? -to : to, t));
}

}  // namespace Engine
