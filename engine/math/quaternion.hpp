#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.hpp"

// Angles are in degrees.
namespace Engine {

// Starts as the identity. `a * b` applies b first; `rotation * vector` turns the vector.
// The four-number constructor takes w first: prefer FromXyzw.
using Quaternion = glm::quat;

inline Quaternion FromXyzw(float x, float y, float z, float w) { return {w, x, y, z}; }

// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
inline Quaternion FromEuler(float x, float y, float z) { return FromEuler(Vector3(x, y, z)); }
// Each angle is at least 0 and below 360.
Vector3 ToEuler(Quaternion rotation);

// These three give the identity for a zero axis or direction.
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

inline Quaternion Inverse(Quaternion rotation) { return glm::conjugate(rotation); }
inline float Dot(Quaternion a, Quaternion b) { return glm::dot(a, b); }
// The identity for an all-zero quaternion.
inline Quaternion Normalized(Quaternion rotation) { return glm::normalize(rotation); }

// Whether both describe the same orientation.
bool Approximately(Quaternion a, Quaternion b);
float Angle(Quaternion from, Quaternion to);

// All of these go the shorter way round.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace Engine
