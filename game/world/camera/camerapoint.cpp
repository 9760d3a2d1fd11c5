/*
 * Each frame the point turns to its target; if it keeps an aspect, it is first set on the line
 * from the target through its placed position.
 */
#include "game/world/camera/camerapoint.hpp"

#include "engine/core/type.hpp"
#include "engine/render/camera.hpp"

namespace Nestwell::GameLogic::World {

void Camerapoint::Describe(Engine::Type<Camerapoint>& type) {
    type.Base<CachedComponent>()
        .Field("target", &Camerapoint::target)
        .Field("targetOffset", &Camerapoint::targetOffset)
        .Field("keptAspect", &Camerapoint::keptAspect);
}

// Update moves the transform, so the scaling needs this untouched place to start from, or it would
// compound from frame to frame.
void Camerapoint::Awake() { placedPosition = GetTransform().LocalPosition(); }

void Camerapoint::Update() {
    if (!target) return;
    const Engine::Vector3 subject = target->Position() + targetOffset;
    Engine::Transform& transform = GetTransform();
    if (keptAspect > 0) {
        const auto parent = transform.Parent();
        const Engine::Vector3 placed = parent ? parent->TransformPoint(placedPosition) : placedPosition;
        // Placed 10 from the subject, with a scale of 1.5, it stands 15 away.
        transform.SetPosition(subject + (placed - subject) * FramingDistanceScale());
    }
    transform.LookAt(subject);
}

float Camerapoint::FramingDistanceScale() const {
    const auto camera = Engine::Camera::Main();
    return camera ? camera->FramingDistanceScale(keptAspect) : 1;
}

}  // namespace Nestwell::GameLogic::World
