/*
 * Geometry on vectors: projection, angles, turning and damping. Angles come from Radians and
 * rotations from Turn, which builds its plane with ProjectOnPlane and AnyPerpendicular. Vectors
 * too short to have a direction take a linear route instead of a turn. Both SmoothDamp overloads
 * share Damp, which changes the caller's velocity.
 */
#include "engine/math/vector.hpp"

#include "engine/math/spring.hpp"

namespace Engine {
namespace {

float Radians(Vector3 from, Vector3 to) {
    if (Magnitude(from) * Magnitude(to) < 1e-15f) return 0;
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where an arccosine
    // loses digits.
    return std::atan2(Magnitude(Cross(from, to)), Dot(from, to));
}

bool HasDirection(Vector3 vector) { return Magnitude(vector) > NegligibleLength; }

// The direction of `from` after a turn toward `to`.
Vector3 Turn(Vector3 from, Vector3 to, float radians) {
    const Vector3 start = Normalized(from);
    const Vector3 aside = ProjectOnPlane(Normalized(to), start);
    // Parallel or opposite vectors span no plane, so any perpendicular serves as the side to turn
    // to.
    const Vector3 side = HasDirection(aside) ? Normalized(aside) : AnyPerpendicular(start);
    return start * std::cos(radians) + side * std::sin(radians);
}

template <glm::length_t N>
Vector<N> Damp(Vector<N> current, Vector<N> target, Vector<N>& velocity, float smoothTime, float maxSpeed,
               float deltaTime) {
    if (deltaTime == 0) return current;
    const Math::Spring spring(smoothTime);
    // Limiting the length as a whole keeps the direction, which a limit on each component would
    // bend.
    const Vector<N> stretch = ClampMagnitude(current - target, spring.Reach(maxSpeed));
    const Vector<N> next = current - stretch + spring.Relax(stretch, velocity, deltaTime);
    // Only movement past the target along the line of approach counts; a sideways swing does not.
    const bool overshot = Dot(target - current, next - target) > 0;
    if (!overshot) return next;
    velocity = {};
    return target;
}

}  // namespace

Vector3 Project(Vector3 vector, Vector3 line) {
    const float square = SqrMagnitude(line);
    // Dividing by the square allows a line of any length: (3, 4, 0) on (2, 0, 0) gives (3, 0, 0).
    return square > 0 ? line * Dot(vector, line) / square : Vector3();
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }

Vector3 AnyPerpendicular(Vector3 vector) {
    const Vector3 direction = Normalized(vector);
    // Up has almost nothing left after projection when the vector is nearly vertical, so Right
    // replaces it there. A zero vector yields Up.
    return Normalized(ProjectOnPlane(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Right, direction));
}

float Angle(Vector2 from, Vector2 to) { return Angle(Vector3(from, 0), Vector3(to, 0)); }

float Angle(Vector3 from, Vector3 to) { return Radians(from, to) * Math::RadToDeg; }

float SignedAngle(Vector2 from, Vector2 to) { return SignedAngle(Vector3(from, 0), Vector3(to, 0), Axis::Forward); }

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Sign counts zero as positive, so opposite vectors give 180, not 0.
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Math::Clamp01(t)); }

Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    if (!HasDirection(a) || !HasDirection(b)) return LerpUnclamped(a, b, t);
    return Turn(a, b, Radians(a, b) * t) * Math::LerpUnclamped(Magnitude(a), Magnitude(b), t);
}

Vector3 RotateTowards(Vector3 from, Vector3 to, float maxRadians, float maxMagnitudeDelta) {
    if (!HasDirection(from) || !HasDirection(to)) return MoveTowards(from, to, maxMagnitudeDelta);
    const float apart = Radians(from, to);
    const Vector3 direction =
        maxRadians >= apart ? Normalized(to) : Turn(from, to, std::max(maxRadians, apart - Math::Pi));
    return direction * Math::MoveTowards(Magnitude(from), Magnitude(to), maxMagnitudeDelta);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace Engine
