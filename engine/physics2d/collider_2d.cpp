/*
 * Places 2-D colliders in the world and answers queries against one collider at a time. No shape
 * is kept: WorldShape builds one from the current transform and fields on each call, and both Cast
 * and DistanceTo work on that result. Enabling a collider enters it in the list of PhysicsWorld2D
 * that the scene-wide queries walk, and disabling it takes it out.
 */
#include "engine/physics2d/collider_2d.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/physics/sane.hpp"
#include "engine/physics2d/physics_world_2d.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

Pose2D Pose2DOf(const Transform& transform) {
    return {Sane::Value(Vector2(transform.Position())), Sane::Value(transform.EulerAngles().z)};
}

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Base<Component>()
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset)
        .Field("material", &Collider2D::sharedMaterial);
}

Shape2D Collider2D::WorldShape() const {
    const Transform& transform = GetTransform();
    // The absolute scale keeps a mirrored object from getting a negative size: a width of 2 at
    // scale -3 is built as 6. The offset keeps the sign, as it goes through the transform instead.
    return Build(glm::abs(transform.LossyScale()))
        .At({transform.TransformPoint({offset, 0}), Pose2DOf(transform).angle});
}

float Collider2D::Depth() const { return GetTransform().Position().z; }

Handle<Rigidbody2D> Collider2D::AttachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(true); }

std::optional<RaycastHit2D> Collider2D::Cast(const Shape2D& shape, Vector2 direction, float maxDistance) {
    // Written as a negation so that a NaN distance is refused along with the negative ones; 0 is
    // allowed.
    if (!IsActiveAndEnabled() || !(maxDistance >= 0)) return {};
    direction = Sane::Direction(direction);
    const std::optional<SurfaceHit2D> hit = shape.SweepAgainst(WorldShape(), direction, maxDistance);
    if (!hit) return {};
    // A hit at 2 of 8 gives 0.25. An infinite way gives 0 by the division itself, but a way of 0
    // would give 0 / 0.
    const float fraction = maxDistance > 0 ? hit->distance / maxDistance : 0;
    return RaycastHit2D{
        shape.Center() + direction * hit->distance, hit->point, hit->normal, hit->distance, fraction, this};
}

ColliderDistance2D Collider2D::DistanceTo(const Collider2D& other) const {
    if (!IsActiveAndEnabled() || !other.IsActiveAndEnabled() || &other == this) return {};
    return WorldShape().DistanceTo(other.WorldShape());
}

void Collider2D::OnEnable() { Service<PhysicsWorld2D>().colliders.push_back(this); }
void Collider2D::OnDisable() { std::erase(Service<PhysicsWorld2D>().colliders, this); }

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) { type.Base<Collider2D>().Field("size", &BoxCollider2D::size); }

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

void CapsuleCollider2D::Describe(Type<CapsuleCollider2D>& type) {
    type.Base<Collider2D>().Field("size", &CapsuleCollider2D::size).Field("direction", &CapsuleCollider2D::direction);
}

}  // namespace Engine
