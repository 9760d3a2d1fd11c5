#pragma once

#include <optional>
#include <span>

#include "engine/math/matrix.hpp"
#include "engine/math/ray.hpp"

namespace Engine {

// An axis-aligned box. Its surface counts as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }
    // A point at the origin when there are no points.
    static Bounds Around(std::span<const Vector3> points);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }
    // The distance at which the ray enters the box; 0 when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // The smallest axis-aligned box around this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
