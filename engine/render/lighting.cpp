/*
 * Gathers the enabled lights and the ambient settings into the values for one pass, seen from a
 * given point. It picks one sun and the nearest lamps, and turns their colours linear.
 */
#include "engine/render/lighting.hpp"

#include "engine/core/application.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

// The reverse of the shaders' Encode.
Vector4 Linear(Color color, float intensity = 1) {
    // Negative channels are cut to 0 before the power, which is undefined for them. A channel of
    // 0.5 at intensity 2 gives about 0.44.
    return glm::pow(glm::max(color.ToVector(), 0.0f), Vector4(2.2f)) * std::max(intensity, 0.0f);
}

}  // namespace

Lighting Lighting::SeenFrom(Vector3 eye) {
    const RenderSettings& settings = RenderSettings::Current();
    Lighting lighting{.skyLight = Linear(settings.ambientLight), .groundLight = Linear(settings.groundLight)};

    const Light* sun = nullptr;
    std::vector<const Light*> lamps;
    for (const Light* light : Service<Stage>().lights) {
        if (light->kind == LightType::Point && light->range > 0) lamps.push_back(light);
        // The comparison is strict, so of equally bright suns the first on the list wins.
        if (light->kind == LightType::Directional && (!sun || light->intensity > sun->intensity)) sun = light;
    }
    if (sun) {
        lighting.toSun = {-sun->GetTransform().Forward(), 0};
        lighting.sunLight = Linear(sun->color, sun->intensity);
        lighting.shadowStrength = Math::Clamp01(sun->shadowStrength);
    }
    // Lamps at equal distances keep their order on the list, so the choice between them does not
    // vary from pass to pass.
    std::ranges::stable_sort(lamps, {},
                             [&](const Light* lamp) { return Distance(eye, lamp->GetTransform().Position()); });
    for (int i = 0; i < MaxLamps && i < std::ssize(lamps); ++i) {
        // Lamps without a positive range were left out above, so this never divides by zero.
        lighting.lampPlaces[i] = {lamps[i]->GetTransform().Position(), 1 / lamps[i]->range};
        lighting.lampLights[i] = Linear(lamps[i]->color, lamps[i]->intensity);
    }
    return lighting;
}

}  // namespace Engine
