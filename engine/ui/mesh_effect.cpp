/*
 * Draws shadows and outlines by putting recoloured, shifted copies of a graphic's triangles into
 * its own mesh. A change to an effect marks the graphic's vertices dirty; when ModifyMesh is then
 * called, Shadow passes one offset and Outline a ring of them to AddCopies, which does the work
 * for both.
 */
#include "engine/ui/mesh_effect.hpp"

#include <algorithm>

#include "engine/core/type.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {
namespace {

constexpr float MaxEffectDistance = 600;

}  // namespace

void MeshEffect::Describe(Type<MeshEffect>& type) { type.Base<UIBehaviour>().Requires<RectTransform>(); }

void MeshEffect::RequestRebuild() const {
    if (const Handle<Graphic> graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Shadow::Describe(Type<Shadow>& type) {
    type.Base<MeshEffect>()
        .Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

void Shadow::SetEffectDistance(Vector2 value) {
    if (Change(effectDistance, glm::clamp(value, -MaxEffectDistance, MaxEffectDistance))) RequestRebuild();
}

void Shadow::ModifyMesh(MeshBuilder& mesh) { AddCopies(mesh, {&effectDistance, 1}); }

void Shadow::AddCopies(MeshBuilder& mesh, std::span<const Vector2> offsets, float alphaExponent) {
    mesh.GetTriangleStream(stream);
    const size_t count = stream.size();
    // Copies come first and the original last, so that it is drawn over them: 6 stream vertices
    // and 8 offsets make 54, with the original at 48 to 53.
    stream.resize(count * (offsets.size() + 1));
    for (size_t i = 0; i < count; ++i) {
        // Held by value because copy 0 overwrites this same slot. Later copies land at `count` or
        // beyond, so originals still to be read stay intact.
        const UIVertex original = stream[i];
        const Color32 color = CopyColor(original.color.a, alphaExponent);
        for (size_t copy = 0; copy < offsets.size(); ++copy) {
            stream[copy * count + i] = {original.position + Vector3(offsets[copy], 0), color, original.uv};
        }
        stream[offsets.size() * count + i] = original;
    }
    mesh.SetTriangleStream(stream);
}

Color32 Shadow::CopyColor(std::uint8_t graphicAlpha, float alphaExponent) const {
    Color32 color = effectColor;
    if (!useGraphicAlpha) return color;
    // The product is computed as an int, so it does not overflow the byte: 128 * 100 / 255 gives
    // 50.
    color.a = color.a * graphicAlpha / 255;
    if (alphaExponent != 1) color.a = Math::ToInt<std::uint8_t>(255 * std::pow(color.a / 255.0f, alphaExponent));
    return color;
}

void Outline::ModifyMesh(MeshBuilder& mesh) {
    const Vector2 radius = glm::abs(EffectDistance());
    // A wider outline needs more copies for its corners to look round.
    const int count = 4 * std::clamp(Math::CeilToInt(std::max(radius.x, radius.y)), 2, 4);
    std::vector<Vector2> offsets;
    for (int i = 0; i < count; ++i) {
        // A distance of (1, -1) gives 4 * 2 = 8 copies, 45 degrees apart; from 4 upwards the count
        // stays at 16.
        const float angle = 2 * Math::Pi * i / count;
        offsets.push_back(radius * Vector2(std::cos(angle), std::sin(angle)));
    }
    AddCopies(mesh, offsets);
}

}  // namespace Engine
