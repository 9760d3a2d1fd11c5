#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/math/bounds.hpp"
#include "engine/physics/pose.hpp"

class btCollisionShape;

namespace Engine {

struct SurfaceHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    int triangleIndex = -1;
};

// Geometry at its final size, placed in the world. Copies share the geometry; the default has none.
class Shape {
public:
    using Triangle = std::array<Vector3, 3>;

    Shape() = default;
    static Shape Box(Vector3 halfExtents);
    static Shape Sphere(float radius);
    // Along y; `halfLength` is the distance from the middle to the centre of an end sphere.
    static Shape Capsule(float radius, float halfLength);
    // Already placed, between the centres of its end spheres.
    static Shape Capsule(Vector3 from, Vector3 to, float radius);
    static Shape Hull(std::span<const Vector3> points);
    static Shape Triangles(std::span<const Vector3> vertices, std::span<const int> indices);

    Shape At(const Pose& pose) const;

    explicit operator bool() const { return geometry != nullptr; }
    bool SharesGeometryWith(const Shape& other) const { return geometry == other.geometry; }
    bool IsNear(const Shape& other) const { return SharesGeometryWith(other) && NearlySame(pose, other.pose); }
    const Pose& GetPose() const { return pose; }
    const Bounds& GetBounds() const { return bounds; }
    float Volume() const;
    // Itself when it is convex.
    Shape ConvexHull() const;
    // None for a convex shape.
    std::optional<Triangle> TriangleAt(int index) const;

    // Neither finds a surface that it starts inside. Directions have length 1.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;
    std::optional<SurfaceHit> SweepAgainst(const Shape& target, Vector3 direction, float maxDistance) const;
    bool Overlaps(const Shape& other) const;
    // The point itself when it is inside a convex shape.
    Vector3 ClosestPoint(Vector3 point) const;

    btCollisionShape& Native() const;

private:
    struct Geometry;
    explicit Shape(std::shared_ptr<Geometry> geometry);

    std::shared_ptr<Geometry> geometry;
    Pose pose;
    Bounds bounds;
};

}  // namespace Engine
