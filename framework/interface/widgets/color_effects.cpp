/*
 * Recolours the triangles of a UI mesh as it is built. Both effects read the vertices into a
 * buffer, change their colours through Combine and write them back. One works out a single tint,
 * which may take in the tints of effects above it in the scene; the other reads a gradient at a
 * place derived from the vertex's position within its bounds.
 */
#include "framework/interface/widgets/color_effects.hpp"

#include "engine/core/type.hpp"
#include "framework/foundation/extensions/geometry_extension.hpp"

namespace Kavo::UI::Widgets::Effects {
namespace {

using Engine::Color32;
using Engine::Vector2;

// None for a mode that has no name.
std::optional<Color32> Combine(Color32 a, Color32 b, ColorMode mode) {
    namespace Colors = Extensions::ColorExtension;
    switch (mode) {
        case ColorMode::Add: return Colors::Add(a, b);
        case ColorMode::Subtract: return Colors::Subtract(a, b);
        case ColorMode::AdditiveBlend: return Colors::Blend(a, b, 0.5f);
        case ColorMode::Multiply: return Colors::Multiply(a, b);
        case ColorMode::Overwrite: return b;
    }
    // Callers choose their own fallback: the effect's colour, the tint, or the vertex colour as it
    // was.
    return std::nullopt;
}

}  // namespace

void ColorEffect::Describe(Engine::Type<ColorEffect>& type) {
    type.Base<MeshEffect>()
        .Field("ignoreParent", &ColorEffect::ignoreParent)
        .Field("color", &ColorEffect::color)
        .Field("mode", &ColorEffect::mode);
}

Color32 ColorEffect::GetColor() const {
    const auto parent = ignoreParent ? nullptr : ParentEffect();
    // A disabled parent ends the chain; effects above it are not sought.
    if (!parent || !parent->IsEnabled()) return color;
    // The parent's mode decides here, not this effect's, and the parent's colour comes first: a
    // parent set to Overwrite yields this colour unchanged. The parent's GetColor does the same in
    // turn, so tints gather down the chain.
    return Combine(parent->GetColor(), color, parent->mode).value_or(color);
}

void ColorEffect::ModifyMesh(Engine::MeshBuilder& mesh) {
    const Color32 tint = mode == Mode::Overwrite ? Color32(color) : GetColor();
    mesh.GetTriangleStream(uiVertices);
    for (Engine::UIVertex& vertex : uiVertices) vertex.color = Combine(vertex.color, tint, mode).value_or(tint);
    mesh.SetTriangleStream(uiVertices);
}

void ColorEffect::OnParentChanged() {
    SetDirty();
    if (!ignoreParent) RequestRebuild();
}

Engine::Handle<ColorEffect> ColorEffect::ParentEffect() const {
    // A search that found nothing is remembered too, until SetDirty. It starts one object up so
    // that the effect does not find itself.
    if (std::exchange(parentDirty, false)) {
        const Engine::SceneObject* parent = GetSceneObject().Parent();
        parentEffect = parent ? parent->GetComponentInParent<ColorEffect>() : nullptr;
    }
    return parentEffect;
}

void Gradient::Describe(Engine::Type<Gradient>& type) {
    type.Base<MeshEffect>()
        .Field("direction", &Gradient::direction)
        .Field("gradientMode", &Gradient::gradientMode)
        .Field("gradient", &Gradient::gradient)
        .Field("global", &Gradient::global)
        .Field("flip", &Gradient::flip);
}

void Gradient::ModifyMesh(Engine::MeshBuilder& mesh) {
    constexpr std::size_t VerticesPerQuad = 6;
    mesh.GetTriangleStream(uiVertices);
    for (std::span<Engine::UIVertex> rest = uiVertices; !rest.empty();) {
        // With 15 vertices and global off the runs are 6, 6 and 3; with global on there is one run
        // of 15.
        const std::size_t count = global ? rest.size() : std::min(rest.size(), VerticesPerQuad);
        Paint(rest.first(count));
        rest = rest.subspan(count);
    }
    mesh.SetTriangleStream(uiVertices);
}

void Gradient::Paint(std::span<Engine::UIVertex> vertices) const {
    const Engine::Rect bounds = BoundsOf(vertices);
    for (Engine::UIVertex& vertex : vertices) {
        const std::optional<float> time = TimeAt(vertex.position, bounds);
        const Color32 paint = time ? Color32(gradient.Evaluate(*time)) : vertex.color;
        vertex.color = Combine(vertex.color, paint, gradientMode).value_or(vertex.color);
    }
}

// In bounds 100 wide and 50 high from the origin, the point (25, 50) has across 0.25 and up 1,
// giving Vertical 0, Horizontal 0.25, Diagonal1 0.125 and Diagonal2 0.625. Zero width or height
// makes 0 / 0, which is caught as NaN below.
std::optional<float> Gradient::TimeAt(Vector2 point, const Engine::Rect& bounds) const {
    const float across = (point.x - bounds.x) / bounds.width;
    const float up = (point.y - bounds.y) / bounds.height;
    float time = 0;
    switch (direction) {
        case GradientDirection::Vertical: time = 1 - up; break;
        case GradientDirection::Horizontal: time = across; break;
        case GradientDirection::Diagonal1: time = (across + 1 - up) / 2; break;
        case GradientDirection::Diagonal2: time = (across + up) / 2; break;
        default: return std::nullopt;
    }
    // The mesh is flat along the gradient.
    if (std::isnan(time)) return 0;
    return flip ? 1 - time : time;
}

}  // namespace Kavo::UI::Widgets::Effects
