#pragma once

#include <optional>

#include "engine/math/vector.hpp"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::Forward;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance = 0. The default is the ground.
struct Plane {
    Vector3 normal = Axis::Up;
    float distance = 0;

    Plane() = default;
    Plane(Vector3 facing, Vector3 point) : normal(Normalized(facing)), distance(-Dot(normal, point)) {}

    // Positive on the side that the normal points to.
    float DistanceTo(Vector3 point) const { return Dot(normal, point) + distance; }
    Vector3 ClosestPoint(Vector3 point) const { return point - normal * DistanceTo(point); }

    // How far along the ray its line meets the plane: negative behind the origin, 0 when the two are parallel.
    float DistanceAlong(const Ray& ray) const {
        const float approach = -Dot(normal, ray.direction);
        return std::abs(approach) < 1e-7f ? 0 : DistanceTo(ray.origin) / approach;
    }

    // The distance to a hit in front of the ray's origin.
    std::optional<float> Raycast(const Ray& ray) const {
        const float along = DistanceAlong(ray);
        return along > 0 ? std::optional(along) : std::nullopt;
    }
};

}  // namespace Engine
