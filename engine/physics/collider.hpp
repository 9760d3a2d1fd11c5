#pragma once

#include "engine/physics/physics_material.hpp"
#include "engine/physics/shape.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class Collider;
class Rigidbody;

// The default is the empty hit, which has no collider.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    // These two are set on a mesh that is not convex.
    int triangleIndex = 0;
    Vector2 textureCoord;
    Handle<Collider> collider;
};

// A solid, or a trigger, that follows its transform and its settings at once. It belongs to the nearest rigid body at
// or above its object; with none it stands still.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    const Shape& WorldShape() const;
    Bounds GetBounds() const { return WorldShape().GetBounds(); }
    Handle<Rigidbody> AttachedRigidbody() const;

    // Against this collider alone. Both miss it while it is disabled.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity);
    std::optional<RaycastHit> Cast(const Shape& shape, Vector3 direction, float maxDistance = Math::Infinity);
    // As if its transform had this pose.
    Vector3 ClosestPoint(Vector3 point, const Pose& pose) const;

    virtual bool SmoothsSpheres() const { return false; }

    bool isTrigger = false;
    Handle<PhysicsMaterial> sharedMaterial;

protected:
    // All that a shape is made from. It is built again only when `size` or `source` changes.
    struct Outline {
        Vector3 center;
        Vector3 size;
        Quaternion turn;
        std::pair<Identity, bool> source;
    };

    // The centre stays in the transform's coordinates; the size is in the world's.
    virtual Outline Measure(Vector3 scale) const = 0;
    virtual Shape Build(Vector3 size) const = 0;
    virtual Vector2 TextureCoordAt(const SurfaceHit&) const { return {}; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<RaycastHit> Record(const std::optional<SurfaceHit>& hit);

    mutable std::optional<Outline> built;
    mutable Shape shape;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vector3 center;
    Vector3 size{1};

private:
    Outline Measure(Vector3 scale) const override;
    Shape Build(Vector3 worldSize) const override;
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Vector3 center;
    float radius = 0.5f;

private:
    Outline Measure(Vector3 scale) const override;
    Shape Build(Vector3 worldSize) const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    static void Describe(Type<CapsuleCollider>& type);

    Vector3 center;
    float radius = 0.5f;
    // From tip to tip.
    float height = 2;
    Direction direction = Direction::Y;

private:
    Outline Measure(Vector3 scale) const override;
    Shape Build(Vector3 worldSize) const override;
};

}  // namespace Engine
