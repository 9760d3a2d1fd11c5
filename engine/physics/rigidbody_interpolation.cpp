/*
 * Turns the time by which the frame clock leads the physics clock into a blend weight between a
 * body's last two poses.
 */
#include "engine/physics/rigidbody_interpolation.hpp"

#include "engine/core/application.hpp"
#include "engine/math/scalar.hpp"

namespace Engine {

float InterpolationShare(RigidbodyInterpolation interpolation) {
    const Clock& clock = Application::Current().GetClock();
    // A frame 0.005 into a step of 0.02 gives 0.25, so Interpolate returns 0.25 and Extrapolate
    // 1.25.
    const float intoNextStep = Math::Clamp01(static_cast<float>(clock.now - clock.physicsNow) / clock.fixedDeltaTime);
    switch (interpolation) {
        case RigidbodyInterpolation::Interpolate: return intoNextStep;
        case RigidbodyInterpolation::Extrapolate: return 1 + intoNextStep;
        default: return 1;
    }
}

}  // namespace Engine
