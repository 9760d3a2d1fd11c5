#pragma once

#include <array>

#include "engine/math/matrix.hpp"

namespace Engine {

// The light of one pass, laid out as the shaders' View block has it. All of it is linear.
struct Lighting {
    static constexpr int MaxLamps = 4;

    // From the enabled lights and the render settings. The shadow map has still to add its part.
    static Lighting SeenFrom(Vector3 eye);

    Vector4 toSun{Axis::Up, 0};
    Vector4 sunLight;
    Vector4 skyLight;
    Vector4 groundLight;
    float shadowStrength = 0;
    float shadowDistance = 0;
    float shadowTexelInWorld = 0;
    float shadowTexelInMap = 0;
    Matrix4 worldToShadow;
    // w is 1 / range.
    std::array<Vector4, MaxLamps> lampPlaces;
    std::array<Vector4, MaxLamps> lampLights;
};

}  // namespace Engine
