#pragma once

#include <vector>

#include "engine/math/gradient.hpp"
#include "engine/ui/mesh_effect.hpp"

namespace Kavo::UI::Widgets::Effects {

// How an effect's colour is combined with a vertex's. AdditiveBlend is halfway between the two.
enum class ColorMode { Add, Subtract, AdditiveBlend, Multiply, Overwrite };

// Tints its graphic, and can take up the tint of the nearest such effect above it.
class ColorEffect : public Engine::MeshEffect {
public:
    using Mode = ColorMode;

    static void Describe(Engine::Type<ColorEffect>& type);

    // Its own colour, combined with its parent effect's unless it ignores that.
    Engine::Color32 GetColor() const;
    // The parent effect is looked up anew.
    void SetDirty() { parentDirty = true; }

    void ModifyMesh(Engine::MeshBuilder& mesh) override;
    void OnParentChanged() override;

private:
    Engine::Handle<ColorEffect> ParentEffect() const;

    bool ignoreParent = true;
    Engine::Color color = Engine::Color::White;
    Mode mode = Mode::Multiply;

    mutable Engine::Handle<ColorEffect> parentEffect;
    mutable bool parentDirty = true;
    std::vector<Engine::UIVertex> uiVertices;
};

// Colours the vertices by where they are in the whole mesh or, when not global, in their own quad.
class Gradient : public Engine::MeshEffect {
public:
    // They start at the top, the left, the top left and the bottom left.
    enum class GradientDirection { Vertical, Horizontal, Diagonal1, Diagonal2 };
    using GradientMode = ColorMode;

    static void Describe(Engine::Type<Gradient>& type);

    void ModifyMesh(Engine::MeshBuilder& mesh) override;

private:
    void Paint(std::span<Engine::UIVertex> vertices) const;
    // None for a direction that has no name.
    std::optional<float> TimeAt(Engine::Vector2 point, const Engine::Rect& bounds) const;

    GradientDirection direction = GradientDirection::Vertical;
    GradientMode gradientMode = GradientMode::Multiply;
    Engine::Gradient gradient;
    bool global = true;
    bool flip = false;

    std::vector<Engine::UIVertex> uiVertices;
};

}  // namespace Kavo::UI::Widgets::Effects
