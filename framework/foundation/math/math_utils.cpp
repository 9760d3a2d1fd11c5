/*
 * Implements segment geometry, quaternion curves and two easing functions. Slerp is built from Log
 * and Exp, and Squad from three calls of Slerp, so they all rely on unit quaternions, for which
 * the conjugate is the inverse.
 */
#include "framework/foundation/math/math_utils.hpp"

namespace Kavo::Math::MathUtils {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

Vector2 ClosestPointOnSegment(Vector2 start, Vector2 end, Vector2 point) {
    const float lengthSquared = Engine::SqrMagnitude(end - start);
    // A segment of no length would otherwise divide by zero.
    if (lengthSquared == 0) return start;
    return Engine::Lerp(start, end, Engine::Dot(point - start, end - start) / lengthSquared);
}

std::optional<Vector2> IntersectSegments(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
    const auto cross = [](Vector2 u, Vector2 v) { return u.x * v.y - u.y * v.x; };
    const float area = cross(a2 - a1, b2 - b1);
    if (area == 0) return std::nullopt;

    // Each fraction is the place of the crossing along its own segment. For (0, 0) to (4, 0) and
    // (1, -1) to (1, 1), area is 8, alongA 2 / 8 and alongB 4 / 8, so the result is (1, 0).
    const float alongA = cross(b1 - a1, b2 - b1) / area;
    const float alongB = cross(b1 - a1, a2 - a1) / area;
    if (!InRange(alongA, 0.0f, 1.0f) || !InRange(alongB, 0.0f, 1.0f)) return std::nullopt;
    return Engine::Lerp(a1, a2, alongA);
}

Quaternion Log(Quaternion q) {
    const Vector3 axis(q.x, q.y, q.z);
    return {0, Engine::Normalized(axis) * std::atan2(Engine::Magnitude(axis), q.w)};
}

Quaternion Exp(Quaternion q) {
    const Vector3 axis(q.x, q.y, q.z);
    const float halfAngle = Engine::Magnitude(axis);
    return {std::cos(halfAngle), Engine::Normalized(axis) * std::sin(halfAngle)};
}

// Takes the rotation that leads from one to the other, scales its angle by t and applies it on top
// of `from`.
Quaternion Slerp(Quaternion from, Quaternion to, float t) { return from * Exp(Log(Conjugate(from) * to) * t); }

Quaternion Squad(Quaternion from, Quaternion fromIntermediate, Quaternion toIntermediate, Quaternion to, float t) {
    // The weight is 0 at t = 0 and t = 1, so the curve passes through both keys; it peaks at 0.5
    // halfway, where the intermediates pull most.
    return Slerp(Slerp(from, to, t), Slerp(fromIntermediate, toIntermediate, t), 2 * t * (1 - t));
}

Quaternion SquadIntermediate(Quaternion previous, Quaternion key, Quaternion next) {
    return key * Exp((Log(Conjugate(key) * previous) + Log(Conjugate(key) * next)) * -0.25f);
}

float CosineInterpolate(float from, float to, float t) {
    // Halfway, t = 0.5 gives a weight of about 0.29 here and about 0.71 in SineInterpolate.
    return Engine::Math::Lerp(from, to, 1 - std::cos(t * Engine::Math::Pi / 2));
}

float SineInterpolate(float from, float to, float t) {
    return Engine::Math::Lerp(from, to, std::sin(t * Engine::Math::Pi / 2));
}

}  // namespace Kavo::Math::MathUtils
