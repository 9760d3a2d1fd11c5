#pragma once

#include <vector>

#include "engine/math/ray.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/collision_2d.hpp"
#include "engine/scene/layers.hpp"

namespace Engine {

// Which colliders and hits count. Each restriction has a switch of its own.
struct ContactFilter2D {
    static void Describe(Type<ContactFilter2D>& type);

    // Triggers count too.
    static ContactFilter2D Within(LayerMask layers, float minDepth = -Math::Infinity, float maxDepth = Math::Infinity);

    bool Accepts(const Collider2D& collider) const;
    bool AcceptsNormal(Vector2 normal) const;

    bool useTriggers = false;
    bool useLayerMask = false;
    LayerMask layerMask = LayerMask::Everything();
    bool useDepth = false;
    bool useOutsideDepth = false;
    float minDepth = -Math::Infinity;
    float maxDepth = Math::Infinity;
    bool useNormalAngle = false;
    bool useOutsideNormalAngle = false;
    // In degrees from 0 to 360, counter-clockwise from the x axis.
    float minNormalAngle = 0;
    float maxNormalAngle = 360;
};

}  // namespace Engine

// Queries see the enabled colliders as they are now, without waiting for a physics step. A ray or a cast that starts
// inside a collider hits it at distance 0. Hits come nearest first, and overlaps by rising depth.
namespace Engine::Physics2D {

Vector2 Gravity();
void SetGravity(Vector2 gravity);

// Colliders on `layer` collide with, and trigger, only those on the layers of the mask.
LayerMask LayerCollisionMask(int layer);
void SetLayerCollisionMask(int layer, LayerMask mask);

// A ray is the cast of a point: CastAll(Shape2D().At({origin}), direction, ...).
std::vector<RaycastHit2D> CastAll(const Shape2D& shape, Vector2 direction, float maxDistance,
                                  const ContactFilter2D& filter);
// Where a ray in space passes through the colliders, each at its own depth.
std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float maxDistance, LayerMask layers);

std::vector<Handle<Collider2D>> Overlap(const Shape2D& shape, const ContactFilter2D& filter);
std::vector<Handle<Collider2D>> Overlap(const Collider2D& collider, const ContactFilter2D& filter);

// These three are as of the last physics step. A trigger touches what it overlaps.
std::vector<ContactPoint2D> GetContacts(const Collider2D& collider);
bool IsTouching(const Collider2D& collider, Handle<Collider2D> other);
bool IsTouchingLayers(const Collider2D& collider, LayerMask layers);

}  // namespace Engine::Physics2D
