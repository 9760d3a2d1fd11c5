#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

// What holds for the whole picture. The defaults are a sunny day.
struct RenderSettings {
    static RenderSettings& Current();

    // A layer that is not listed comes after those that are.
    int RankOf(std::string_view sortingLayer) const;

    // The light that falls from the sky, and the light that the ground throws back.
    Color ambientLight{0.70f, 0.74f, 0.83f};
    Color groundLight{0.70f, 0.63f, 0.56f};
    // A blue gradient when there is none.
    Handle<Material> skybox;
    // From the back to the front.
    std::vector<std::string> sortingLayers{"Default"};
};

// A scene's render settings, which hold from when it is enabled until it is disabled.
class Environment : public Component, public RenderSettings {
public:
    static void Describe(Type<Environment>& type);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
