/*
 * Builds, converts and blends rotations. The makers rest on each other: FromEuler and
 * FromToRotation on AngleAxis, and LookRotation on FromToRotation when it has no usable up
 * direction. The blends differ only in clamping and in how evenly they turn.
 */
#include "engine/math/quaternion.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Rounding noise just below zero must not come out as 359.9999.
float ToPositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

// Reads the angles off the rotated axes. Pitch comes out within 90 degrees of level, so
// FromEuler(100, 0, 0) returns as about (80, 180, 180), the same orientation in other numbers.
Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 &right = basis[0], &up = basis[1], &forward = basis[2];
    // The length of `forward` on the ground plane, which is the cosine of the pitch; near 0 it is
    // too short to give a yaw.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes it all.
    if (level < 1e-5) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = Normalized(axis);
    return direction == Vector3() ? Quaternion() : glm::angleAxis(degrees * Math::DegToRad, direction);
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    // Parallel or opposite directions have no cross product. For a half turn any perpendicular
    // axis will do, and for no turn the axis does not matter.
    const Vector3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    return AngleAxis(Angle(from, to), axis == Vector3() ? AnyPerpendicular(from) : axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 ahead = Normalized(forward);
    const Vector3 right = Normalized(Cross(Normalized(up), ahead));
    if (right == Vector3()) return FromToRotation(Axis::Forward, ahead);
    // `up` is only a hint: the real up axis is rebuilt at right angles to the other two, as a
    // rotation matrix needs.
    return glm::quat_cast(glm::mat3(right, Cross(ahead, right), ahead));
}

// q and -q are the same orientation, hence the absolute value. The limit treats turns below about
// 0.16 degrees as equal.
bool Approximately(Quaternion a, Quaternion b) { return std::abs(Dot(a, b)) > 0.999999f; }

float Angle(Quaternion from, Quaternion to) {
    // The early 0 also keeps rounding from passing acos a value above 1.
    return Approximately(from, to) ? 0 : 2 * std::acos(std::abs(Dot(from, to))) * Math::RadToDeg;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t) {
    // Flipping `to` when the dot product is negative picks the shorter way; glm::slerp does this
    // itself.
    return Normalized(from * (1 - t) + to * (t * Math::Sign(Dot(from, to))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return SlerpUnclamped(from, to, Math::Clamp01(t)); }

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) { return Normalized(glm::slerp(from, to, t)); }

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float apart = Angle(from, to);
    // With 90 degrees between them and a maximum of 30, t is 1/3. Testing for 0 first avoids the
    // division and lands exactly on `to`.
    return apart == 0 ? to : SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / apart));
}

}  // namespace Engine
