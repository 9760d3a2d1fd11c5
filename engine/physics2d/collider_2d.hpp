#pragma once

#include "engine/physics/physics_material.hpp"
#include "engine/physics2d/shape_2d.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class Collider2D;
class Rigidbody2D;

// The default is the empty hit, which has no collider.
struct RaycastHit2D {
    // Where the centre of the cast shape was when it hit.
    Vector2 centroid;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    // Of the whole way; 0 when that has no end.
    float fraction = 0;
    Handle<Collider2D> collider;
};

// The transform as it lies in the xy plane.
Pose2D Pose2DOf(const Transform& transform);

// A solid, or a trigger, in the xy plane, that follows its transform and its settings at once. It belongs to the
// nearest 2-D rigid body at or above its object; with none it stands still.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    Shape2D WorldShape() const;
    float Depth() const;
    Handle<Rigidbody2D> AttachedRigidbody() const;

    // Against this collider alone.
    std::optional<RaycastHit2D> Cast(const Shape2D& shape, Vector2 direction, float maxDistance = Math::Infinity);
    // Not valid unless both are enabled.
    ColliderDistance2D DistanceTo(const Collider2D& other) const;

    bool isTrigger = false;
    Vector2 offset;
    Handle<PhysicsMaterial> sharedMaterial;

protected:
    virtual Shape2D Build(Vector2 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    Vector2 size{1};

private:
    Shape2D Build(Vector2 scale) const override { return Shape2D::Box(size * scale); }
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

    float radius = 0.5f;

private:
    Shape2D Build(Vector2 scale) const override { return Shape2D::Circle(radius * std::max(scale.x, scale.y)); }
};

class CapsuleCollider2D : public Collider2D {
public:
    static void Describe(Type<CapsuleCollider2D>& type);

    Vector2 size{1, 2};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

private:
    Shape2D Build(Vector2 scale) const override { return Shape2D::Capsule(size * scale, direction); }
};

}  // namespace Engine
