/*
 * Measures distances, overlaps and sweeps between 2-D shapes. A shape is a core of one, two or
 * four corners with a radius around it; distances are taken between the cores, and the radii come
 * off at the end. Box2D measures cores that are apart, and a search over their sides takes over
 * once they meet. Overlap tests and sweeps both rest on that one distance.
 */
#include "engine/physics2d/shape_2d.hpp"

#include <box2d/b2_distance.h>

#include "engine/physics/sane.hpp"
#include "engine/physics2d/box2d.hpp"

namespace Engine {
namespace {

constexpr float Touching = 1e-4f;
constexpr int MaxAdvances = 32;

Vector2 Turned(Vector2 vector, float degrees) {
    const float sine = std::sin(degrees * Math::DegToRad);
    const float cosine = std::cos(degrees * Math::DegToRad);
    return {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
}

Vector2 Farthest(const Shape2D& shape, Vector2 direction) {
    return std::ranges::max(shape.Corners(), {}, [&](Vector2 corner) { return Dot(corner, direction); });
}

// The next three look at the corners alone and leave the radius out.
b2DistanceOutput NearestPoints(const Shape2D& a, const Shape2D& b) {
    b2Vec2 cornersA[4], cornersB[4];
    std::ranges::transform(a.Corners(), cornersA, ToBox2D);
    std::ranges::transform(b.Corners(), cornersB, ToBox2D);
    b2DistanceInput input{};
    input.proxyA.Set(cornersA, static_cast<int>(a.Corners().size()), 0);
    input.proxyB.Set(cornersB, static_cast<int>(b.Corners().size()), 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

// The side of `b` along which `a` is least deep inside it.
ColliderDistance2D ShallowestSide(const Shape2D& a, const Shape2D& b) {
    const std::span<const Vector2> corners = b.Corners();
    ColliderDistance2D best{.distance = -Math::Infinity};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 side = Normalized(corners[(i + 1) % corners.size()] - corners[i]);
        if (side == Vector2()) continue;
        // Corners run counter-clockwise, so this points outwards: a box's lower side (1, 0) gives
        // (0, -1). A line has two such sides, one for each way along it. A single point has none,
        // which leaves the result invalid.
        const Vector2 normal(side.y, -side.x);
        const Vector2 deepest = Farthest(a, -normal);
        const float distance = Dot(deepest - corners[i], normal);
        if (distance > best.distance) best = {deepest, deepest - normal * distance, normal, distance, true};
    }
    return best;
}

ColliderDistance2D CoreDistance(const Shape2D& a, const Shape2D& b) {
    const b2DistanceOutput nearest = NearestPoints(a, b);
    const Vector2 pointA = FromBox2D(nearest.pointA), pointB = FromBox2D(nearest.pointB);
    if (nearest.distance > Touching) return {pointA, pointB, Normalized(pointA - pointB), nearest.distance, true};

    const ColliderDistance2D intoB = ShallowestSide(a, b), intoA = ShallowestSide(b, a);
    // The roles were swapped for `intoA`, so its points and its normal are turned round again.
    if (intoA.distance > intoB.distance) return {intoA.pointB, intoA.pointA, -intoA.normal, intoA.distance, true};
    // Two single points in one place have no side to leave by, so they get a fixed direction.
    return intoB.isValid ? intoB : ColliderDistance2D{pointA, pointB, {0, 1}, 0, true};
}

}  // namespace

Vector2 Pose2D::Turn(Vector2 vector) const { return Turned(vector, angle); }
Vector2 Pose2D::TurnBack(Vector2 vector) const { return Turned(vector, -angle); }

Shape2D Shape2D::Circle(float radius) {
    Shape2D circle;
    circle.radius = Sane::Size(radius);
    return circle;
}

Shape2D Shape2D::Capsule(Vector2 size, CapsuleDirection2D direction) {
    const int along = direction == CapsuleDirection2D::Horizontal ? 0 : 1;
    const Vector2 half = Sane::Size(size) / 2.0f;
    Shape2D capsule = Circle(half[1 - along]);
    // An upright size of (1, 3) gives a radius of 0.5 and corners at y = -1 and y = 1. A capsule
    // no longer than it is wide becomes a circle of that width.
    if (half[along] <= capsule.radius) return capsule;
    capsule.corners[1][along] = half[along] - capsule.radius;
    capsule.corners[0] = -capsule.corners[1];
    capsule.count = 2;
    return capsule;
}

Shape2D Shape2D::Box(Vector2 size) {
    const Vector2 half = Sane::Size(size) / 2.0f;
    Shape2D box;
    // The order matters: ShallowestSide finds the outward normal by it, and the solver takes the
    // side from corner 0 to corner 1 as the length.
    box.corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    box.count = 4;
    return box;
}

Shape2D Shape2D::At(const Pose2D& pose) const {
    const Pose2D sane{Sane::Value(pose.position), Sane::Value(pose.angle)};
    Shape2D placed = *this;
    for (size_t i = 0; i < count; ++i) placed.corners[i] = sane * corners[i];
    return placed;
}

Rect Shape2D::GetBounds() const {
    Vector2 min = corners[0], max = corners[0];
    for (Vector2 corner : Corners()) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::FromMinMax(min - radius, max + radius);
}

float Shape2D::Area() const {
    const float length = count > 1 ? Distance(corners[0], corners[1]) : 0;
    if (count == 4) return length * Distance(corners[1], corners[2]);
    // The two round ends make one full circle, and a rectangle lies between them. A radius of 0.5
    // and a length of 2 give 0.79 + 2.
    return radius * (Math::Pi * radius + 2 * length);
}

float Shape2D::UnitInertia() const {
    if (count == 4) return SqrMagnitude(corners[2] - corners[0]) / 12;
    const float length = count == 2 ? Distance(corners[0], corners[1]) : 0;
    const float middle = 2 * radius * length * (length * length + 4 * radius * radius) / 12;
    const float endCentroid = 4 * radius / (3 * Math::Pi);
    // The two half discs, each moved out by half the length. `endCentroid` is how far the centroid
    // of a half disc lies from its flat side.
    const float ends = Math::Pi * radius * radius * (radius * radius / 2 + length * (length / 4 + endCentroid));
    return (middle + ends) / Area();
}

ColliderDistance2D Shape2D::DistanceTo(const Shape2D& other) const {
    ColliderDistance2D gap = CoreDistance(*this, other);
    // The normal leads from B to A, so the surface of A lies against it. Circles of radius 1 and 2
    // with their centres 5 apart give a distance of 2; with the centres 2 apart, -1.
    gap.pointA -= gap.normal * radius;
    gap.pointB += gap.normal * other.radius;
    gap.distance -= radius + other.radius;
    return gap;
}

bool Shape2D::Overlaps(const Shape2D& other) const { return DistanceTo(other).distance <= 0; }

// Each advance goes as far as the line that separates the two, so it never passes the surface.
std::optional<SurfaceHit2D> Shape2D::SweepAgainst(const Shape2D& target, Vector2 direction, float maxDistance) const {
    ColliderDistance2D gap = DistanceTo(target);
    if (gap.distance <= 0) return SurfaceHit2D{gap.pointA, -direction, 0};

    float travelled = 0;
    for (int advance = 0; advance < MaxAdvances && gap.distance > Touching; ++advance) {
        // How much of the gap closes per unit travelled: a gap of 3 at a rate of 0.5 takes 6.
        // Moving sideways, away or not at all is a miss.
        const float approach = -Dot(direction, gap.normal);
        if (approach <= Touching) return {};
        travelled += gap.distance / approach;
        if (travelled > maxDistance + Touching) return {};
        // Placed from the start each time, so rounding does not add up over the advances.
        gap = At({direction * travelled}).DistanceTo(target);
    }
    // Running out of advances also counts as a hit, at the place reached by then.
    return SurfaceHit2D{gap.pointB, gap.normal, travelled};
}

}  // namespace Engine
