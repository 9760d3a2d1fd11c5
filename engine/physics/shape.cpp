/*
 * Builds collision geometry in Bullet's form and answers ray, sweep, overlap and closest point
 * questions about it. The factories bound their numbers and make the native shape; At then places
 * a copy that shares it. Ray, sweep and overlap queries reject by bounds first. What remains goes,
 * as one convex shape or triangle by triangle, to GapBetween, which measures the space between two
 * convex shapes, or to Sweep, which advances by repeated measuring. Rays against a mesh use
 * Bullet's own triangle raycast instead. A mesh that moves is replaced by its convex hull, while a
 * mesh that is hit keeps its triangles.
 */
#include "engine/physics/shape.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <vector>

#include "engine/physics/bullet.hpp"
#include "engine/physics/sane.hpp"

namespace Engine {

// Bullet's mesh shape points into `triangles` without owning it, so `triangles` stands before
// `native` and is destroyed after it.
struct Shape::Geometry {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> native;
    // Stays 0 for a triangle mesh, whose volume is read from its hull.
    float volume = 0;
    // Three for each triangle.
    std::vector<Vector3> corners;
    std::shared_ptr<Geometry> hull;
};

namespace {

// Bullet sees a convex shape as a core inside a round skin, and needs some skin to find a normal.
constexpr float Skin = 0.005f;
// Serves both as the distance at which a sweep has arrived and as the least closing rate it
// accepts.
constexpr float Touching = 1e-4f;
constexpr int MaxAdvances = 32;

// Only borrows the shape, which has to outlive it.
struct Convex {
    const btConvexShape& shape;
    btTransform transform;
};

// Between a first and a second shape: `point` is on the second, and `normal` leads from there to the first.
struct Gap {
    float distance;
    Vector3 point;
    Vector3 normal;
};

// Needs isConvex() to have answered true, because the cast checks nothing.
const btConvexShape& AsConvex(const btCollisionShape& shape) { return static_cast<const btConvexShape&>(shape); }

float SphereVolume(float radius) { return 4 * Math::Pi * radius * radius * radius / 3; }

// Cuts each face into triangles that fan out from one corner, and sums the signed tetrahedra they
// form with the origin. A triple product is six times such a volume, hence the division. What lies
// outside the hull cancels out, so the origin may be anywhere. A flat hull gives 0.
float HullVolume(const btConvexHullComputer& hull) {
    float volume = 0;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const btVector3& corner = hull.vertices[first->getSourceVertex()];
        for (auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
            volume += corner.triple(hull.vertices[edge->getSourceVertex()], hull.vertices[edge->getTargetVertex()]);
        }
    }
    return std::abs(volume) / 6;
}

// None when even the cores overlap.
std::optional<Gap> GapBetween(const Convex& a, const Convex& b) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a.shape, a.transform, &b.shape, b.transform, btVector3(1, 0, 0), result)) return {};
    // The normal arrives in the first shape's local axes and is turned into the world's.
    const Vector3 normal = FromBullet(a.transform.getBasis() * result.normal);
    // Taking off both margins leads from the cores to the surfaces: cores 0.03 apart with skins of
    // 0.005 leave 0.02. The result is negative while only the skins overlap.
    return Gap{result.distance - a.shape.getMargin() - b.shape.getMargin(),
               FromBullet(result.witnesses[1]) + normal * b.shape.getMargin(), normal};
}

// Each advance goes as far as the plane that separates the two, so it never passes the surface.
std::optional<SurfaceHit> Sweep(Convex moving, const Convex& target, Vector3 direction, float maxDistance) {
    std::optional<Gap> gap = GapBetween(moving, target);
    // An overlap at the start is no hit, but a touch within the tolerance still counts.
    if (!gap || gap->distance < -Touching) return {};

    const btVector3 start = moving.transform.getOrigin();
    float travelled = 0;
    for (int advance = 0; advance < MaxAdvances; ++advance) {
        // The share of each unit travelled that closes the gap: 1 head-on, 0.5 at 60 degrees to
        // the normal, where a gap of 1 takes a step of 2. At almost nothing or less, the shapes
        // slide past each other or part, and there is no hit.
        const float approach = -Dot(direction, gap->normal);
        if (approach <= Touching) return {};
        const float step = std::max(gap->distance, 0.0f) / approach;
        travelled += step;
        if (travelled > maxDistance) return {};
        if (gap->distance <= Touching) break;

        moving.transform.setOrigin(start + ToBullet(direction * travelled));
        const std::optional<Gap> next = GapBetween(moving, target);
        // Overlapping cores cannot be measured, so the previous gap supplies the point and the
        // normal.
        if (!next) break;
        gap = next;
    }
    return SurfaceHit{gap->point, gap->normal, travelled};
}

// Calls visit(convex, triangleIndex) for a convex shape itself, or for the triangles of a mesh that are near `region`.
template <class Visit>
void ForEachPart(const Shape& shape, const Bounds& region, Visit visit) {
    struct Callback : btTriangleCallback {
        Callback(Visit& visit, const btTransform& transform) : visit(visit), transform(transform) {}
        void processTriangle(btVector3* corners, int, int index) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // A new Bullet shape has a margin of its own, which would thicken the triangle.
            triangle.setMargin(0);
            visit(Convex{triangle, transform}, index);
        }
        Visit& visit;
        btTransform transform;
    } callback(visit, ToBullet(shape.GetPose()));

    // A convex shape is visited whatever the region, and -1 says that there is no triangle.
    if (shape.Native().isConvex()) return visit(Convex{AsConvex(shape.Native()), callback.transform}, -1);
    // The mesh is stored in local coordinates, so the region is taken there. The skin added below
    // keeps triangles that are barely touched.
    const Pose toLocal = Inverse(shape.GetPose());
    const Bounds local = region.Transformed(Trs(toLocal.position, toLocal.rotation, Vector3(1)));
    static_cast<btConcaveShape&>(shape.Native())
        .processAllTriangles(&callback, ToBullet(local.Min() - Skin), ToBullet(local.Max() + Skin));
}

std::optional<SurfaceHit> RaycastTriangles(const Shape& mesh, const Ray& ray, float length) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        // Bullet reports a hit only when it is nearer than the fraction returned last, so the
        // final report is the nearest.
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int index) override {
            normal = FromBullet(hitNormal);
            triangleIndex = index;
            return fraction;
        }
        Vector3 normal;
        int triangleIndex = -1;
    };
    const Pose toLocal = Inverse(mesh.GetPose());
    Nearest nearest(ToBullet(toLocal * ray.origin), ToBullet(toLocal * ray.GetPoint(length)));
    static_cast<btBvhTriangleMeshShape&>(mesh.Native()).performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (nearest.triangleIndex < 0) return {};
    // A pose has no scale, so the local ray is as long as the one in the world and the fraction
    // fits both.
    const float distance = nearest.m_hitFraction * length;
    return SurfaceHit{ray.GetPoint(distance), mesh.GetPose().rotation * nearest.normal, distance,
                      nearest.triangleIndex};
}

// No point of `bounds` is farther than this from `from`.
float Reach(Vector3 from, const Bounds& bounds) {
    // Queries of unlimited length are cut to this, as an infinite end point would spoil the
    // arithmetic. From 10 away, with extents of length 2, it is 13.
    return Distance(from, bounds.center) + Magnitude(bounds.extents) + 1;
}

}  // namespace

// Goes through At so that a shape nobody has placed yet still has proper bounds.
Shape::Shape(std::shared_ptr<Geometry> geometry) : geometry(std::move(geometry)) { *this = At({}); }

Shape Shape::Box(Vector3 halfExtents) {
    const Vector3 half = Sane::Size(halfExtents);
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet takes a box's margin from inside its size, so a thin box needs a smaller one to keep
    // a core. A half height of 0.004 gets 0.002.
    box->setMargin(std::min({Skin, half.x / 2, half.y / 2, half.z / 2}));
    return Shape(std::make_shared<Geometry>(nullptr, std::move(box), 8 * half.x * half.y * half.z));
}

Shape Shape::Sphere(float radius) {
    radius = Sane::Size(radius);
    return Shape(std::make_shared<Geometry>(nullptr, std::make_unique<btSphereShape>(radius), SphereVolume(radius)));
}

Shape Shape::Capsule(float radius, float halfLength) {
    radius = Sane::Size(radius);
    // Bullet wants the distance between the end centres, not the whole height.
    const float length = 2 * Sane::NonNegative(halfLength);
    const float volume = SphereVolume(radius) + Math::Pi * radius * radius * length;
    return Shape(std::make_shared<Geometry>(nullptr, std::make_unique<btCapsuleShape>(radius, length), volume));
}

Shape Shape::Capsule(Vector3 from, Vector3 to, float radius) {
    const Vector3 half = (Sane::Value(to) - Sane::Value(from)) / 2.0f;
    return Capsule(radius, Magnitude(half)).At({from + half, FromToRotation(Axis::Up, half)});
}

Shape Shape::Hull(std::span<const Vector3> points) {
    if (points.empty()) return {};
    std::vector<Vector3> sane;
    for (Vector3 point : points) sane.push_back(Sane::Value(point));
    btConvexHullComputer corners;
    // Leaves only the corners of the hull, so that inner points cost nothing later. The zeros ask
    // for no shrinking.
    corners.compute(&sane[0].x, sizeof(Vector3), static_cast<int>(sane.size()), 0, 0);

    auto hull = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < corners.vertices.size(); ++i) hull->addPoint(corners.vertices[i], false);
    // Unlike a box's, this margin lies outside the points. The bounds are worked out once, after
    // it is set.
    hull->setMargin(Skin);
    hull->recalcLocalAabb();
    // A flat hull still gets a volume above 0, because Solver::Distribute divides by the sum of
    // volumes.
    return Shape(std::make_shared<Geometry>(nullptr, std::move(hull), Sane::Positive(HullVolume(corners))));
}

Shape Shape::Triangles(std::span<const Vector3> vertices, std::span<const int> indices) {
    const auto outside = [&](int index) { return index < 0 || index >= std::ssize(vertices); };
    // One index out of range, or fewer than three in all, gives a shape without geometry.
    if (indices.size() < 3 || std::ranges::any_of(indices, outside)) return {};

    auto geometry = std::make_shared<Geometry>(std::make_unique<btTriangleMesh>());
    for (int index : indices) geometry->corners.push_back(Sane::Value(vertices[index]));
    const auto corner = [&](size_t i) { return ToBullet(geometry->corners[i]); };
    // Triangle i has to stay at corners 3i to 3i + 2, because TriangleAt looks up the index that
    // Bullet reports. One or two indices left over form no triangle.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        geometry->triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    geometry->native = std::make_unique<btBvhTriangleMeshShape>(geometry->triangles.get(), true);
    return Shape(std::move(geometry));
}

Shape Shape::At(const Pose& newPose) const {
    Shape placed = *this;
    placed.pose = Sane::Value(newPose);
    // Without geometry the bounds are just the position.
    placed.bounds = {placed.pose.position, {}};
    if (geometry) {
        btVector3 min, max;
        Native().getAabb(ToBullet(placed.pose), min, max);
        placed.bounds = Bounds::FromMinMax(FromBullet(min), FromBullet(max));
    }
    return placed;
}

btCollisionShape& Shape::Native() const { return *geometry->native; }

float Shape::Volume() const { return geometry ? ConvexHull().geometry->volume : 0; }

Shape Shape::ConvexHull() const {
    if (!geometry || Native().isConvex()) return *this;
    // Stored in the shared geometry, so copies need not build it again and the native hull lives
    // as long as the mesh. Triangles refuses fewer than three indices, so there are corners to
    // build from.
    if (!geometry->hull) geometry->hull = Hull(geometry->corners).geometry;
    return Shape(geometry->hull).At(pose);
}

std::optional<Shape::Triangle> Shape::TriangleAt(int index) const {
    // A convex shape has no corners, so the range test turns away any index for it.
    if (!geometry || index < 0 || index >= std::ssize(geometry->corners) / 3) return {};
    const Vector3* corners = &geometry->corners[3 * index];
    return Triangle{pose * corners[0], pose * corners[1], pose * corners[2]};
}

std::optional<SurfaceHit> Shape::Raycast(const Ray& ray, float maxDistance) const {
    if (!geometry) return {};
    const std::optional<float> entry = Bounds{bounds.center, bounds.extents + Skin}.Raycast(ray);
    if (!entry || *entry > maxDistance) return {};

    // Starting at the bounds keeps a ray from far away as precise as a short one.
    const Ray near(ray.GetPoint(*entry), ray.direction);
    // The tolerance keeps a surface right at `maxDistance` from being lost to rounding.
    const float length = std::min(maxDistance - *entry + Touching, Reach(near.origin, bounds));
    // A ray at a convex shape is the sweep of a sphere without size.
    const btSphereShape point(0);
    std::optional<SurfaceHit> hit =
        Native().isConvex()
            ? Sweep({point, ToBullet(Pose{near.origin})}, {AsConvex(Native()), ToBullet(pose)}, near.direction, length)
            : RaycastTriangles(*this, near, length);
    if (!hit) return {};
    // Until here the distance counts from the bounds, not from the ray's origin.
    hit->distance += *entry;
    hit->point = ray.GetPoint(hit->distance);
    return hit;
}

std::optional<SurfaceHit> Shape::SweepAgainst(const Shape& target, Vector3 direction, float maxDistance) const {
    if (!geometry || !target) return {};
    // Growing the target by this shape's extents lets a ray from the centre stand for the whole
    // moving box. Extents of 0.5 and 1 give 1.505.
    const Bounds grown{target.bounds.center, target.bounds.extents + bounds.extents + Skin};
    const std::optional<float> entry = grown.Raycast({bounds.center, direction});
    if (!entry || *entry > maxDistance) return {};

    const Shape hull = ConvexHull();
    const Convex moving{AsConvex(hull.Native()), ToBullet(pose)};
    float limit = std::min(maxDistance, Reach(bounds.center, grown));
    Bounds path = bounds;
    path.Encapsulate(Bounds{bounds.center + direction * limit, bounds.extents});

    std::optional<SurfaceHit> nearest;
    ForEachPart(target, path, [&](const Convex& part, int triangleIndex) {
        if (const std::optional<SurfaceHit> hit = Sweep(moving, part, direction, limit)) {
            nearest = hit;
            nearest->triangleIndex = triangleIndex;
            // Later triangles count only up to this distance, which leaves the nearest hit at the
            // end.
            limit = hit->distance;
        }
    });
    return nearest;
}

bool Shape::Overlaps(const Shape& other) const {
    if (!geometry || !other || !bounds.Intersects(other.bounds)) return false;
    // Swapped so that the mesh keeps its triangles; otherwise its hull would be tested. The second
    // call starts from a convex shape and cannot swap again. Between two meshes, this one is
    // tested as its hull.
    if (!Native().isConvex() && other.Native().isConvex()) return other.Overlaps(*this);

    const Shape hull = ConvexHull();
    const Convex self{AsConvex(hull.Native()), ToBullet(pose)};
    bool overlaps = false;
    ForEachPart(other, bounds, [&](const Convex& part, int) {
        // The walk over the triangles cannot be stopped from here, so the rest are passed over.
        if (overlaps) return;
        const std::optional<Gap> gap = GapBetween(self, part);
        overlaps = !gap || gap->distance <= 0;
    });
    return overlaps;
}

Vector3 Shape::ClosestPoint(Vector3 point) const {
    if (!geometry) return point;
    const btSphereShape dot(0);
    Gap nearest{Math::Infinity, point};
    ForEachPart(*this, bounds, [&](const Convex& part, int) {
        // No gap means that the cores overlap. It counts as distance 0, which returns `point`
        // itself.
        const Gap gap = GapBetween({dot, ToBullet(Pose{point})}, part).value_or(Gap{0});
        if (gap.distance < nearest.distance) nearest = gap;
    });
    return nearest.distance > 0 ? nearest.point : point;
}

}  // namespace Engine
