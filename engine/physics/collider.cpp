/*
 * Keeps a collider's shape in step with its transform on demand, and answers queries against it.
 * WorldShape has the subclass Measure an outline, calls Build only when the size or source differs
 * from what was last built, and then places the shape at the present pose. Raycast, Cast and
 * ClosestPoint all go through it. Enabling and disabling add the collider to the physics world's
 * list and take it out.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sane.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

// A world scale wavers in its last digits as the object turns.
bool SameSize(Vector3 a, Vector3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::abs(a) * 1e-4f)); }

}  // namespace

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.Base<DataAsset>()
        .Field("friction", &PhysicsMaterial::friction)
        .Field("bounciness", &PhysicsMaterial::bounciness);
}

void Collider::Describe(Type<Collider>& type) {
    type.Base<Component>().Field("isTrigger", &Collider::isTrigger).Field("material", &Collider::sharedMaterial);
}

const Shape& Collider::WorldShape() const {
    const Transform& transform = GetTransform();
    Outline outline = Measure(transform.LossyScale());
    outline.size = Sane::Value(outline.size);
    // Compares with the size last built, not last measured, so slow drift cannot add up unnoticed.
    // A side of 10 is built again once it is off by more than about 0.001.
    if (!built || built->source != outline.source || !SameSize(built->size, outline.size)) {
        shape = Build(outline.size);
        built = outline;
    }
    // The centre is still unscaled and takes the whole transform; the size was scaled by Measure.
    // The outline's turn applies before the object's rotation.
    const Pose pose{transform.TransformPoint(outline.center), transform.Rotation() * outline.turn};
    if (pose != shape.GetPose()) shape = shape.At(pose);
    return shape;
}

Handle<Rigidbody> Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const Ray sane(Sane::Value(ray.origin), Sane::Value(ray.direction));
    // Written as a negated test so that a NaN distance is refused too.
    if (!IsActiveAndEnabled() || !(maxDistance > 0) || sane.direction == Vector3()) return {};
    return Record(WorldShape().Raycast(sane, maxDistance));
}

std::optional<RaycastHit> Collider::Cast(const Shape& moving, Vector3 direction, float maxDistance) {
    direction = Sane::Direction(direction);
    if (!IsActiveAndEnabled() || !(maxDistance > 0) || direction == Vector3()) return {};
    return Record(moving.SweepAgainst(WorldShape(), direction, maxDistance));
}

Vector3 Collider::ClosestPoint(Vector3 point, const Pose& pose) const {
    // The shape's place relative to the transform. Without rotation, a transform at x = 5 with its
    // shape at 7 gives 2, so a pose at x = 10 puts the shape at 12.
    const Pose inside = Inverse(PoseOf(GetTransform())) * WorldShape().GetPose();
    return WorldShape().At(Sane::Value(pose) * inside).ClosestPoint(Sane::Value(point));
}

std::optional<RaycastHit> Collider::Record(const std::optional<SurfaceHit>& hit) {
    if (!hit) return {};
    return RaycastHit{hit->point, hit->normal, hit->distance, hit->triangleIndex, TextureCoordAt(*hit), this};
}

void Collider::OnEnable() {
    built.reset();
    Service<PhysicsWorld>().colliders.push_back(this);
}

void Collider::OnDisable() { std::erase(Service<PhysicsWorld>().colliders, this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

Collider::Outline BoxCollider::Measure(Vector3 scale) const { return {center, size * scale}; }
Shape BoxCollider::Build(Vector3 worldSize) const { return Shape::Box(worldSize / 2.0f); }

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

// A sphere cannot stretch, so the largest scale counts: radius 0.5 under scale (1, -3, 2) gives a
// size of 3 on every axis, and Build halves it to 1.5.
Collider::Outline SphereCollider::Measure(Vector3 scale) const {
    scale = glm::abs(scale);
    return {center, Vector3(2 * radius * std::max({scale.x, scale.y, scale.z}))};
}

Shape SphereCollider::Build(Vector3 worldSize) const { return Shape::Sphere(worldSize.x / 2); }

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

// The outline always stands along y, and its turn lays it along the chosen axis. For direction X,
// radius 0.5, height 2 and scale (3, 1, 2), the width is 2 and the length 6; Build then gets a
// radius of 1 and a half-length of 2 between the cap centres.
Collider::Outline CapsuleCollider::Measure(Vector3 scale) const {
    const int along = std::clamp(ToNumber(direction), 0, 2);
    scale = glm::abs(scale);
    const float width = 2 * std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vector3 axis;
    axis[along] = 1;
    return {center, {width, std::abs(height) * scale[along], width}, FromToRotation(Axis::Up, axis)};
}

Shape CapsuleCollider::Build(Vector3 worldSize) const {
    return Shape::Capsule(worldSize.x / 2, (worldSize.y - worldSize.x) / 2);
}

}  // namespace Engine
