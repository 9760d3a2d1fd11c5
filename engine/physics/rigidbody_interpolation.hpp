#pragma once

namespace Engine {

// Where a body is drawn between physics steps: where the last one left it, on the way there, or on its way from there.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// How far to go from the pose before the last step towards the pose after it, for this frame.
float InterpolationShare(RigidbodyInterpolation interpolation);

}  // namespace Engine
