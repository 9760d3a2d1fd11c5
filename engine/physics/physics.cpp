/*
 * Answers queries by putting each enabled collider of the PhysicsWorld through the filter and then
 * through the geometric test. The forms that return one hit gather the full sorted list and take
 * its front, so they cost as much as those that return all. Gravity is kept in the same world.
 */
#include "engine/physics/physics.hpp"

#include "engine/core/application.hpp"
#include "engine/physics/hit_list.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

bool QueryFilter::Accepts(const Collider& collider) const {
    // UseGlobal lets triggers through just as Collide does. The layer counts for triggers and
    // solid colliders alike.
    if (collider.isTrigger && triggers == QueryTriggerInteraction::Ignore) return false;
    return layerMask.Contains(collider.GetSceneObject().Layer());
}

Vector3 Physics::Gravity() { return Service<PhysicsWorld>().gravity; }

void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld& world = Service<PhysicsWorld>();
    world.gravity = gravity;
    // Bodies at rest would otherwise sleep on under the old gravity.
    for (const Handle<Rigidbody>& body : world.bodies) body->WakeUp();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    return FirstHit(RaycastAll(ray, maxDistance, filter));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter) {
    return CollectHits(Service<PhysicsWorld>().colliders, [&](Collider& collider) {
        // An empty optional counts as a miss, so a collider that is filtered out costs no
        // geometry.
        return filter.Accepts(collider) ? collider.Raycast(ray, maxDistance) : std::nullopt;
    });
}

std::optional<RaycastHit> Physics::Linecast(Vector3 start, Vector3 end, QueryFilter filter) {
    // The distance between the points is the reach, so what lies beyond `end` is left out.
    return Raycast({start, end - start}, Distance(start, end), filter);
}

std::optional<RaycastHit> Physics::Cast(const Shape& shape, Vector3 direction, float maxDistance, QueryFilter filter) {
    return FirstHit(CastAll(shape, direction, maxDistance, filter));
}

std::vector<RaycastHit> Physics::CastAll(const Shape& shape, Vector3 direction, float maxDistance, QueryFilter filter) {
    return CollectHits(Service<PhysicsWorld>().colliders, [&](Collider& collider) {
        return filter.Accepts(collider) ? collider.Cast(shape, direction, maxDistance) : std::nullopt;
    });
}

std::vector<Handle<Collider>> Physics::Overlap(const Shape& shape, QueryFilter filter) {
    std::vector<Handle<Collider>> found;
    // The result follows the order of the world's list, as an overlap has no distance to sort by.
    for (const Handle<Collider>& collider : Service<PhysicsWorld>().colliders) {
        if (filter.Accepts(*collider) && shape.Overlaps(collider->WorldShape())) found.push_back(collider);
    }
    return found;
}

}  // namespace Engine
