/*
 * Each frame the projector on this object is set at the centre of the target's skinned mesh,
 * shifted sideways by the light.
 */
#include "game/world/camera/shadow_controller.hpp"

#include "engine/core/type.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/projector.hpp"

namespace Nestwell::Camera {

void ShadowController::Describe(Engine::Type<ShadowController>& type) {
    type.Base<CachedComponent>()
        .Field("lightDirection", &ShadowController::lightDirection)
        .Field("positionOffset", &ShadowController::positionOffset)
        .Field("strength", &ShadowController::strength)
        .Field("target", &ShadowController::target);
}

void ShadowController::Awake() {
    if (!target) target = GetTransform();
}

void ShadowController::Update() {
    // Tried again each frame until found, so a renderer added later is still picked up.
    if (!skinnedMeshRenderer && target) skinnedMeshRenderer = target->GetComponent<Engine::SkinnedMeshRenderer>();
    if (!projector) projector = GetComponent<Engine::Projector>();
    if (!skinnedMeshRenderer || !projector) return;

    const Engine::Vector3 light = Engine::Normalized(lightDirection) * strength;
    Engine::Transform& place = projector->GetTransform();
    // The light's height is dropped: direction (3, 0, 4) at strength 2 shifts by (1.2, 0, 1.6).
    place.SetPosition(skinnedMeshRenderer->GetBounds().center + Engine::Vector3(light.x, 0, light.z));
    // Does not pile up, since the position was set afresh just before.
    place.SetLocalPosition(place.LocalPosition() + positionOffset);
}

}  // namespace Nestwell::Camera
