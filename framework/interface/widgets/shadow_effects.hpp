#pragma once

#include "engine/ui/mesh_effect.hpp"

namespace Kavo::UI::Widgets::Effects {

class AdvancedShadow : public Engine::Shadow {
public:
    static void Describe(Engine::Type<AdvancedShadow>& type);

    void ModifyMesh(Engine::MeshBuilder& mesh) override;

private:
    // The power to which the shadow's alpha is raised.
    float alphaFactor = 1;
};

// Four diagonal copies, or eight all round. Each iteration outlines the result of the one before.
class AdvancedOutline : public Engine::Outline {
public:
    static void Describe(Engine::Type<AdvancedOutline>& type);

    void ModifyMesh(Engine::MeshBuilder& mesh) override;

private:
    float alphaFactor = 1;
    int iterations = 1;
    bool nicerOutline = false;
};

// Eight copies, at the corners and the sides of a square.
class NicerOutline : public Engine::Shadow {
public:
    void ModifyMesh(Engine::MeshBuilder& mesh) override;
};

}  // namespace Kavo::UI::Widgets::Effects
