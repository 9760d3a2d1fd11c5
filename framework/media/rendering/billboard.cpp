/*
 * Late in each frame the object is turned towards its target, which is first replaced by the main
 * camera if that is asked for or no target is set. Without a camera either, the rotation is left
 * alone.
 */
#include "framework/media/rendering/billboard.hpp"

#include "engine/core/type.hpp"
#include "engine/render/camera.hpp"

namespace Kavo::Rendering {
namespace {

using Engine::Vector3;

// Indexed by the value of Billboard::Axis, so both must keep the same order.
constexpr std::array AxisVectors{Engine::Axis::Up,    Engine::Axis::Down,    Engine::Axis::Left,
                                 Engine::Axis::Right, Engine::Axis::Forward, Engine::Axis::Back};

}  // namespace

void Billboard::Describe(Engine::Type<Billboard>& type) {
    type.Base<CachedComponent>()
        .Field("target", &Billboard::target)
        .Field("alwaysUseMain", &Billboard::alwaysUseMain)
        .Field("flipForward", &Billboard::flipForward)
        .Field("applyTargetUp", &Billboard::applyTargetUp)
        .Field("axis", &Billboard::axis)
        .Field("constrain", &Billboard::constrain);
}

void Billboard::LateUpdate() {
    if (alwaysUseMain || !target) {
        const auto camera = Engine::Camera::Main();
        // This overwrites the public field, so with alwaysUseMain off the camera found here stays
        // the target for later frames.
        target = camera ? &camera->GetTransform() : nullptr;
    }
    if (!target) return;

    const Vector3 position = GetTransform().Position();
    // A factor of 0 drops the constrained axis: with Y, an offset of (3, 4, 5) becomes (3, 0, 5).
    const Vector3 free(constrain != Constrain::X, constrain != Constrain::Y, constrain != Constrain::Z);
    const Vector3 toTarget = (target->Position() - position) * free;
    const Vector3 up = AxisVectors.at(static_cast<std::size_t>(axis));
    GetTransform().LookAt(position + (flipForward ? -toTarget : toTarget),
                          applyTargetUp ? target->Rotation() * up : up);
}

}  // namespace Kavo::Rendering
