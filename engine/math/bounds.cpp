/*
 * Builds, grows and tests axis-aligned boxes kept as a centre and half sizes. Combining boxes goes
 * through their corners and back by FromMinMax.
 */
#include "engine/math/bounds.hpp"

#include <algorithm>

namespace Engine {

Bounds Bounds::Around(std::span<const Vector3> points) {
    if (points.empty()) return {};
    // Starts from a real point, because starting from a default box would pull the origin in.
    Vector3 min = points.front(), max = min;
    for (const Vector3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return FromMinMax(min, max);
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes overlap when, on every axis, their centres are no further apart than both half sizes
    // together. Touching counts.
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}

// Cuts the ray by the box's three pairs of planes and keeps the stretch inside all of them. With
// the centre 5 ahead and a half size of 1, that axis gives 4 to 6, so the result is at most
// delayed by the others. The result counts in lengths of ray.direction.
std::optional<float> Bounds::Raycast(const Ray& ray) const {
    const Vector3 offset = center - ray.origin;
    // Starting at 0 drops whatever lies behind the origin: a box wholly behind has a negative
    // `leave` and is missed.
    float enter = 0, leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes never crosses them, so it misses if it starts outside
        // them and is otherwise unlimited on this axis. This also avoids dividing by 0.
        if (ray.direction[axis] == 0) {
            if (std::abs(offset[axis]) > extents[axis]) return std::nullopt;
            continue;
        }
        const float middle = offset[axis] / ray.direction[axis];
        const float half = extents[axis] / std::abs(ray.direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

void Bounds::Encapsulate(Vector3 point) { Encapsulate(Bounds{point, {}}); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result{MultiplyPoint(matrix, center), {}};
    // Absolute values add up the furthest reach of any corner without visiting all eight. A
    // quarter turn about y takes extents (1, 2, 3) to (3, 2, 1).
    for (int axis = 0; axis < 3; ++axis) result.extents += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return result;
}

}  // namespace Engine
