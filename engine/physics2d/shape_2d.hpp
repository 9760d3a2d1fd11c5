#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/math/rect.hpp"

namespace Engine {

// A position and an angle in degrees, counter-clockwise.
struct Pose2D {
    Vector2 position;
    float angle = 0;

    Vector2 Turn(Vector2 vector) const;
    Vector2 TurnBack(Vector2 vector) const;
    Vector2 operator*(Vector2 point) const { return position + Turn(point); }
    Pose2D operator*(const Pose2D& inner) const { return {*this * inner.position, angle + inner.angle}; }
    bool operator==(const Pose2D&) const = default;
};

inline Pose2D Inverse(const Pose2D& pose) { return {pose.TurnBack(-pose.position), -pose.angle}; }

enum class CapsuleDirection2D { Vertical, Horizontal };

struct ColliderDistance2D {
    Vector2 pointA;
    Vector2 pointB;
    // Leads from B to A.
    Vector2 normal;
    // Negative for an overlap, and then its depth.
    float distance = 0;
    bool isValid = false;
};

struct SurfaceHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0;
};

// Everything within `radius` of a point, a line or a rectangle: so a point, a circle, a capsule or a box.
class Shape2D {
public:
    // The default is a point at the origin.
    Shape2D() = default;
    static Shape2D Circle(float radius);
    static Shape2D Capsule(Vector2 size, CapsuleDirection2D direction);
    static Shape2D Box(Vector2 size);

    Shape2D At(const Pose2D& pose) const;

    // One, two or four, counter-clockwise.
    std::span<const Vector2> Corners() const { return {corners.data(), count}; }
    float Radius() const { return radius; }
    Vector2 Center() const { return GetBounds().Center(); }
    Rect GetBounds() const;
    float Area() const;
    // The moment of inertia about the centre, for a mass of 1.
    float UnitInertia() const;

    ColliderDistance2D DistanceTo(const Shape2D& other) const;
    bool Overlaps(const Shape2D& other) const;
    // A shape that starts inside the target hits it at distance 0. The direction has length 1, or is zero.
    std::optional<SurfaceHit2D> SweepAgainst(const Shape2D& target, Vector2 direction, float maxDistance) const;

private:
    std::array<Vector2, 4> corners;
    size_t count = 1;
    float radius = 0;
};

}  // namespace Engine
