/*
 * Turns local position, rotation and scale into a world placement and back. The local setters call
 * MarkChanged only when the value differs, which marks this transform and those below as stale.
 * The next read of a world value runs Refresh, which asks the parent first and so brings stale
 * ancestors up to date too. World setters convert into the parent's space and end in the local
 * setters.
 */
#include "engine/scene/transform.hpp"

#include "engine/core/type.hpp"

namespace Engine {
namespace {

// Under a scale of zero there is nothing to solve for, so the present value stays.
Vector3 DivideOrKeep(Vector3 dividend, Vector3 divisor, Vector3 present) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) present[axis] = dividend[axis] / divisor[axis];
    }
    return present;
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    type.Base<Component>()
        .Field("position", &Transform::localPosition)
        .Field("rotation", &Transform::localRotation)
        .Field("scale", &Transform::localScale);
}

void Transform::SetLocalPosition(Vector3 value) {
    if (std::exchange(localPosition, value) != value) MarkChanged();
}

void Transform::SetLocalRotation(Quaternion value) {
    value = Normalized(value);
    if (std::exchange(localRotation, value) != value) MarkChanged();
}

void Transform::SetLocalScale(Vector3 value) {
    if (std::exchange(localScale, value) != value) MarkChanged();
}

void Transform::SetPosition(Vector3 value) {
    const Transform* parent = ParentTransform();
    // Under an unrotated root at x = 10 with a scale of 2, a world x of 14 becomes a local x of 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quaternion value) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

Vector3 Transform::LossyScale() const {
    // Undoing the rotation leaves scale and skew; the skew, which a turned object under an uneven
    // scale can have, is dropped with the off-diagonal terms.
    const glm::mat3 scale = glm::mat3_cast(Inverse(Rotation())) * glm::mat3(LocalToWorld());
    return {scale[0][0], scale[1][1], scale[2][2]};
}

void Transform::SetWorldPlacement(const TrsParts& placement) {
    SetPosition(placement.position);
    SetRotation(placement.rotation);
    const Vector3 present = localScale;
    // With a local scale of 1, LossyScale gives the ancestors' share: if that is 2 and 6 is
    // wanted, the local scale becomes 3. The rotation must be set before this, as the share is
    // measured along the object's own axes.
    SetLocalScale(Vector3(1));
    SetLocalScale(DivideOrKeep(placement.scale, LossyScale(), present));
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Quaternion turn, Space space) {
    space == Space::Self ? SetLocalRotation(localRotation * turn) : SetRotation(turn * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    Rotate(turn, Space::World);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    // At its own position there is no direction to look in, so the rotation stays.
    if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    // Ancestors are undone from the root down, then this rotation and scale; an axis scaled to
    // zero gives 0.
    if (const Transform* parent = ParentTransform()) vector = parent->InverseTransformVector(vector);
    return DivideOrKeep(Inverse(localRotation) * vector, localScale, {});
}

void Transform::SetParent(Handle<Transform> parent, bool keepWorldPlacement) {
    GetSceneObject().SetParent(parent ? &parent->GetSceneObject() : nullptr, keepWorldPlacement);
}

void Transform::MarkChanged() {
    // Stopping here lets many moves without a read in between cost one walk of the tree.
    if (std::exchange(isStale, true)) return;
    OnPlacementChanged();
    for (SceneObject* child : GetSceneObject().Children()) child->GetTransform().MarkChanged();
}

void Transform::Refresh() const {
    // The virtual LocalPosition() is used rather than the field, so that a position derived by a
    // subclass counts.
    world.matrix = Trs(LocalPosition(), localRotation, localScale);
    world.rotation = localRotation;
    if (const Transform* parent = ParentTransform()) {
        world.matrix = parent->LocalToWorld() * world.matrix;
        world.rotation = parent->Rotation() * world.rotation;
    }
    ++world.revision;
    isStale = false;
}

Transform* Transform::ParentTransform() const {
    const SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

}  // namespace Engine
