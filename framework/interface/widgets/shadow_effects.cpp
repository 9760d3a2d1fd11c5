/*
 * Makes shadows and outlines by adding shifted copies of a graphic's mesh to it. Each ModifyMesh
 * works out its offsets and hands them to AddCopies; the two outlines first scale theirs to the
 * size of best-fit text.
 */
#include "framework/interface/widgets/shadow_effects.hpp"

#include <array>

#include "engine/core/type.hpp"
#include "engine/ui/text.hpp"

namespace Kavo::UI::Widgets::Effects {
namespace {

using Engine::Vector2;

// An outline grows thinner as best fit shrinks its text.
Vector2 FittedDistance(const Engine::Shadow& effect) {
    const auto text = effect.GetComponent<Engine::Text>();
    if (!text || !text->BestFit() || text->BestFitMaxSize() <= 1) return effect.EffectDistance();
    // With a maximum size of 41 and 20 in use this gives 20 / 40, half the distance. A maximum of
    // 1 would divide by zero, so the line above returns first.
    return effect.EffectDistance() * (static_cast<float>(text->FontSizeUsed()) / (text->BestFitMaxSize() - 1));
}

// The diagonals must stay in front: AdvancedOutline takes only the first four offsets unless
// nicerOutline is set.
std::array<Vector2, 8> CornersThenSides(Vector2 corner, Vector2 side) {
    return {corner,      {corner.x, -corner.y}, {-corner.x, corner.y}, -corner,
            {side.x, 0}, {-side.x, 0},          {0, side.y},           {0, -side.y}};
}

}  // namespace

void AdvancedShadow::Describe(Engine::Type<AdvancedShadow>& type) {
    type.Base<Shadow>().Field("alphaFactor", &AdvancedShadow::alphaFactor);
}

void AdvancedShadow::ModifyMesh(Engine::MeshBuilder& mesh) {
    AddCopies(mesh, std::array{EffectDistance()}, alphaFactor);
}

void AdvancedOutline::Describe(Engine::Type<AdvancedOutline>& type) {
    type.Base<Outline>()
        .Field("alphaFactor", &AdvancedOutline::alphaFactor)
        .Field("iterations", &AdvancedOutline::iterations)
        .Field("nicerOutline", &AdvancedOutline::nicerOutline);
}

void AdvancedOutline::ModifyMesh(Engine::MeshBuilder& mesh) {
    // About one over the square root of two. A distance of (1, 1) puts the corners at (0.71,
    // 0.71), as far from the centre as the sides.
    constexpr float RoundedCorner = 0.71f;
    const Vector2 distance = FittedDistance(*this);
    const auto offsets = CornersThenSides(nicerOutline ? distance * RoundedCorner : distance, distance);
    for (int i = 0; i < iterations; ++i) AddCopies(mesh, std::span(offsets).first(nicerOutline ? 8 : 4), alphaFactor);
}

void NicerOutline::ModifyMesh(Engine::MeshBuilder& mesh) {
    const Vector2 distance = FittedDistance(*this);
    AddCopies(mesh, CornersThenSides(distance, distance));
}

}  // namespace Kavo::UI::Widgets::Effects
