#pragma once

#include "engine/math/color.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

enum class LightType {
    Directional,  // The sun, which shines along its forward axis. Only the brightest one counts.
    Point,        // A lamp. The four nearest to the camera count.
};

class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    void OnEnable() override;
    void OnDisable() override;

    LightType kind = LightType::Directional;
    Color color{1, 0.95f, 0.84f};
    float intensity = 0.65f;
    // Of a lamp.
    float range = 10;
    // Of the sun: how much of its light a shadow takes away.
    float shadowStrength = 0.7f;
};

}  // namespace Engine
