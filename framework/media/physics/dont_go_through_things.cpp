/*
 * Each physics step compares the body's position with the one kept from the step before, and casts
 * a ray along that path when it is longer than the collider's smallest extent. On a hit, the body
 * is set back in front of the hit point. Awake has to run first, because it finds the body and
 * derives both extents.
 */
#include "framework/media/physics/dont_go_through_things.hpp"

#include "engine/core/type.hpp"

namespace Kavo::Physics {

void DontGoThroughThings::Describe(Engine::Type<DontGoThroughThings>& type) {
    type.Base<CachedComponent>()
        .Field("layerMask", &DontGoThroughThings::layerMask)
        .Field("skinWidth", &DontGoThroughThings::skinWidth);
}

void DontGoThroughThings::Awake() {
    cachedRigidbody = GetComponentInParent<Engine::Rigidbody>();
    previousPosition = cachedRigidbody->Position();
    const Engine::Vector3 extents = GetComponent<Engine::Collider>()->GetBounds().extents;
    minimumExtent = std::min({extents.x, extents.y, extents.z});
    // With a smallest extent of 0.5 and a skinWidth of 0.1 this is 0.45, so the centre stops 0.45
    // short of the hit point and 0.05 stays sunk in.
    partialExtent = minimumExtent * (1 - skinWidth);
}

void DontGoThroughThings::FixedUpdate() {
    if (!cachedRigidbody) return;
    const Engine::Vector3 movement = cachedRigidbody->Position() - previousPosition;
    if (Engine::Magnitude(movement) > minimumExtent) {
        const Engine::Ray way(previousPosition, movement);
        for (const Engine::RaycastHit& hit :
             Engine::Physics::RaycastAll(way, Engine::Magnitude(movement), {layerMask})) {
            // The way always ends inside the body itself.
            if (hit.collider->AttachedRigidbody() == cachedRigidbody) continue;
            cachedRigidbody->SetPosition(hit.point - way.direction * partialExtent);
            break;
        }
    }
    // Read afresh, because the body may just have been moved back.
    previousPosition = cachedRigidbody->Position();
}

}  // namespace Kavo::Physics
