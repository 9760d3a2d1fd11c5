#pragma once

#include <string_view>
#include <vector>

#include "engine/render/shader.hpp"

namespace Engine {

// GLSL that precedes every shader's own source.
extern const std::string_view CommonPrelude;
extern const std::string_view VertexPrelude;
extern const std::string_view FragmentPrelude;

std::vector<ShaderSource> BuiltInShaders();

}  // namespace Engine
