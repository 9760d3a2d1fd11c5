#pragma once

#include <vector>

#include "engine/render/shader.hpp"

namespace Engine {

// The built-in shaders that copy and rework pictures, and the surfaces that show such pictures.
std::vector<ShaderSource> EffectShaders();

}  // namespace Engine
