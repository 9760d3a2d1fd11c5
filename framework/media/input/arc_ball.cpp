/*
 * Casts a ray from the pointer each frame and turns the angle between the start of a drag and its
 * present point into a spin. `dragging` holds the answer of the previous frame, which is how
 * Update tells the first frame of a drag from later ones.
 */
#include "framework/media/input/arc_ball.hpp"

#include "engine/core/type.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "framework/media/input/input_helper.hpp"

namespace Kavo::Input {
namespace {

// Multiplying by the damping alone would bring the spin ever closer to zero without soon reaching
// it, so at this value or below it is set to 0.
constexpr float SlowestSpin = 0.01f;

// Empty when there is no main camera, no touch or held button, or nothing under the pointer.
std::optional<Engine::RaycastHit> HitUnderInput() {
    const Engine::Handle<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera || !InputHelper::IsInputAvailable()) return {};
    return Engine::Physics::Raycast(camera->ScreenPointToRay(InputHelper::GetInputScreenPosition()));
}

}  // namespace

void ArcBall::Describe(Engine::Type<ArcBall>& type) {
    type.Base<Component>()
        .Field("damping", &ArcBall::damping)
        .Field("speed", &ArcBall::speed)
        .Field("fixedAxis", &ArcBall::fixedAxis);
}

void ArcBall::Start() {
    angularVelocity = 0;
    dragging = false;
}

void ArcBall::Update() {
    const std::optional<Engine::RaycastHit> hit = HitUnderInput();
    if (hit && dragging) {
        vDrag = hit->point - GetTransform().Position();
        // Measured from the start of the drag, not from the last frame. With a speed of 0.1, 30
        // degrees give 3, which the damping of 0.9 below makes 2.7 in the same frame.
        angularVelocity = Engine::Angle(vDown, vDrag) * speed;
    } else if (hit) {
        vDown = hit->point - GetTransform().Position();
    }
    // Set last, because the branches above need the old value. A frame without a hit ends the
    // drag, and the next hit starts a new one.
    dragging = hit.has_value();
    if (angularVelocity > 0) angularVelocity = angularVelocity > SlowestSpin ? angularVelocity * damping : 0;
}

}  // namespace Kavo::Input
