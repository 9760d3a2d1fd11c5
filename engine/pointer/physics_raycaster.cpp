/*
 * Casts a ray from the camera on the same object through a screen point and appends a PointerHit
 * for each collider found. The graphic and sorting fields keep their defaults.
 */
#include "engine/pointer/physics_raycaster.hpp"

#include "engine/core/type.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

void PhysicsRaycaster::Describe(Type<PhysicsRaycaster>& type) {
    type.Base<Raycaster>().Requires<Camera>().Field("eventMask", &PhysicsRaycaster::eventMask);
}

void PhysicsRaycaster::Raycast(Vector2 screenPoint, std::vector<PointerHit>& hits) {
    const Handle<Camera> camera = GetComponent<Camera>();
    if (held || !camera || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPoint)) return;

    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // A slanting ray needs more length to cover the same depth: with planes at 1 and 101 and a dot
    // product of 0.5, the reach is 100 / 0.5 = 200.
    const float reach =
        (camera->FarClipPlane() - camera->NearClipPlane()) / Dot(ray.direction, GetTransform().Forward());
    // A layer must be in all three masks to be hit.
    const LayerMask layers = eventMask.bits & camera->EventMask().bits & camera->CullingMask().bits;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, {layers})) {
        hits.push_back({.sceneObject = hit.collider->GetSceneObject(),
                        .camera = camera,
                        .distance = hit.distance,
                        .worldPosition = hit.point,
                        .worldNormal = hit.normal});
    }
}

}  // namespace Engine
