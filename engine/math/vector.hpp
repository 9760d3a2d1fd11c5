#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.hpp"

// Y is up and Z is forward. Vectors start as zero; `*` between two of them works per component and `==` is exact.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

template <glm::length_t N>
using Vector = glm::vec<N, float>;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
}  // namespace Axis

// A vector no longer than this has no direction.
inline constexpr float NegligibleLength = 1e-5f;

template <glm::length_t N>
float Dot(Vector<N> a, Vector<N> b) {
    return glm::dot(a, b);
}

inline Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }

template <glm::length_t N>
float SqrMagnitude(Vector<N> vector) {
    return Dot(vector, vector);
}

template <glm::length_t N>
float Magnitude(Vector<N> vector) {
    return std::sqrt(SqrMagnitude(vector));
}

template <glm::length_t N>
float Distance(Vector<N> a, Vector<N> b) {
    return Magnitude(a - b);
}

template <glm::length_t N>
bool Approximately(Vector<N> a, Vector<N> b) {
    return SqrMagnitude(a - b) < NegligibleLength * NegligibleLength;
}

// Zero for a vector that has no direction.
template <glm::length_t N>
Vector<N> Normalized(Vector<N> vector) {
    const float length = Magnitude(vector);
    return length > NegligibleLength ? vector / length : Vector<N>();
}

template <glm::length_t N>
Vector<N> ClampMagnitude(Vector<N> vector, float maxLength) {
    return SqrMagnitude(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

template <glm::length_t N>
Vector<N> LerpUnclamped(Vector<N> a, Vector<N> b, float t) {
    return a + (b - a) * t;
}

template <glm::length_t N>
Vector<N> Lerp(Vector<N> a, Vector<N> b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
}

template <glm::length_t N>
Vector<N> MoveTowards(Vector<N> from, Vector<N> to, float maxDistance) {
    const float distance = Distance(from, to);
    if (distance <= maxDistance || distance == 0) return to;
    return from + (to - from) / distance * maxDistance;
}

// `normal` is taken as it comes, not normalised.
template <glm::length_t N>
Vector<N> Reflect(Vector<N> direction, Vector<N> normal) {
    return direction - 2 * Dot(normal, direction) * normal;
}

// Zero for a zero `line`.
Vector3 Project(Vector3 vector, Vector3 line);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
// Some unit vector at a right angle to `vector`.
Vector3 AnyPerpendicular(Vector3 vector);

// In degrees, 0..180; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
// In degrees, -180..180. Positive is counter-clockwise in the plane, and a positive turn about `axis` in space.
float SignedAngle(Vector2 from, Vector2 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

// The direction turns at a constant rate while the length changes linearly.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
Vector3 RotateTowards(Vector3 from, Vector3 to, float maxRadians, float maxMagnitudeDelta);

// See Math::SmoothDamp.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

}  // namespace Engine
