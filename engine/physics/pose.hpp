#pragma once

#include "engine/math/quaternion.hpp"

namespace Engine {

// A position and a rotation, with no scale. `a * b` is b as seen from outside a.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    Vector3 operator*(Vector3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    bool operator==(const Pose&) const = default;
};

inline Pose Inverse(const Pose& pose) {
    const Quaternion back = Inverse(pose.rotation);
    return {back * -pose.position, back};
}

// Poses that are worked out from world positions are never quite the same twice.
inline bool NearlySame(const Pose& a, const Pose& b) {
    constexpr float tolerance = 1e-3f;
    const Quaternion turn = Inverse(a.rotation) * b.rotation;
    return Distance(a.position, b.position) < tolerance && Magnitude(Vector3(turn.x, turn.y, turn.z)) < tolerance;
}

}  // namespace Engine
