/*
 * Keeps each enabled light on the Stage's list, where Lighting::SeenFrom finds it. The list holds
 * bare pointers, so a light has to be disabled before it is destroyed.
 */
#include "engine/render/light.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/render/stage.hpp"

namespace Engine {

void Light::Describe(Type<Light>& type) {
    type.Base<Component>()
        .Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadowStrength", &Light::shadowStrength);
}

void Light::OnEnable() { Service<Stage>().lights.push_back(this); }

void Light::OnDisable() { std::erase(Service<Stage>().lights, this); }

}  // namespace Engine
