#pragma once

#include "engine/math/color.hpp"

namespace Engine {

// Shows a line of the world in this frame, and for `duration` seconds after it. Only a development build and the
// editor draw these. With `depthTest` nearer things hide it.
void DrawDebugLine(Vector3 start, Vector3 end, Color color, float duration = 0, bool depthTest = true);

}  // namespace Engine
