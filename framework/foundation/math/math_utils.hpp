#pragma once

#include <optional>

#include "engine/math/quaternion.hpp"

namespace Kavo::Math::MathUtils {

// Both ends count as inside.
inline bool InRange(int value, int min, int max) { return value >= min && value <= max; }
inline bool InRange(float value, float min, float max) { return value >= min && value <= max; }
inline bool IsValid(float value) { return std::isfinite(value); }
inline bool IsValid(Engine::Vector2 v) { return IsValid(v.x) && IsValid(v.y); }

// A quarter turn counter-clockwise, and the unit vector a quarter turn clockwise.
inline Engine::Vector2 Perpendicular(Engine::Vector2 v) { return {-v.y, v.x}; }
inline Engine::Vector2 RightNormal(Engine::Vector2 v) { return Engine::Normalized(-Perpendicular(v)); }
// In radians, counter-clockwise from the x axis.
inline float Angle(Engine::Vector2 v) { return std::atan2(v.y, v.x); }

Engine::Vector2 ClosestPointOnSegment(Engine::Vector2 start, Engine::Vector2 end, Engine::Vector2 point);
// None for segments that miss each other or are parallel.
std::optional<Engine::Vector2> IntersectSegments(Engine::Vector2 a1, Engine::Vector2 a2, Engine::Vector2 b1,
                                                 Engine::Vector2 b2);

inline float Length(Engine::Quaternion q) { return glm::length(q); }
inline Engine::Quaternion Conjugate(Engine::Quaternion q) { return glm::conjugate(q); }
// Between a unit quaternion and the pure quaternion that holds its axis times half its angle.
Engine::Quaternion Log(Engine::Quaternion q);
Engine::Quaternion Exp(Engine::Quaternion q);

// Unlike the engine's, this follows the arc from `from` to `to` even when that is the longer way round.
Engine::Quaternion Slerp(Engine::Quaternion from, Engine::Quaternion to, float t);
// A smooth curve from one key to the next, steered by the intermediates of the two.
Engine::Quaternion Squad(Engine::Quaternion from, Engine::Quaternion fromIntermediate,
                         Engine::Quaternion toIntermediate, Engine::Quaternion to, float t);
Engine::Quaternion SquadIntermediate(Engine::Quaternion previous, Engine::Quaternion key, Engine::Quaternion next);

// From 0 to 1, slowly at both ends.
inline float Ease(float t) { return Engine::Math::SmoothStep(0, 1, t); }
// The first starts slowly and the second ends slowly.
float CosineInterpolate(float from, float to, float t);
float SineInterpolate(float from, float to, float t);

constexpr float ToMetersPerSecond(float kilometersPerHour) { return kilometersPerHour / 3.6f; }
constexpr float ToKilometersPerHour(float metersPerSecond) { return metersPerSecond * 3.6f; }

}  // namespace Kavo::Math::MathUtils
