/*
 * Uploads the view and lighting of a pass, then turns a list of draws into instanced device calls.
 * BeginPass must come before Paint, because the draws use the uniform buffer, lighting features
 * and mirroring that it leaves behind. Paint uploads the placements of its whole list at once and
 * hands runs of equal neighbours to PaintCopies, which picks a shader variant, sets the device
 * state and draws.
 */
#include "engine/render/painter.hpp"

#include <GLES3/gl3.h>

#include "engine/render/quality_settings.hpp"

namespace Engine {
namespace {

// A placement takes three attributes in a row, one for each matrix row: 6, 7 and 8.
constexpr GLuint PlacementLocation = 6;

// Copied byte for byte into the uniform buffer, so field order and padding must match the block in
// the shaders.
struct ViewBlock {
    Matrix4 viewProjection;
    Matrix4 inverseViewProjection;
    // With w at 0, the direction in which an orthographic camera lies from everywhere.
    Vector4 eye;
    Lighting lighting;
};

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Sets every state on each call, so nothing lingers from the draw before.
void Apply(const RenderState& state, bool isMirrored) {
    const bool isOpaque = state.blend == BlendMode::Opaque;
    Switch(GL_BLEND, !isOpaque);
    glBlendFuncSeparate(GL_SRC_ALPHA, state.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.depthTest);
    // Blended draws test depth but never write it, so they cannot hide what is drawn behind them
    // later.
    glDepthMask(isOpaque);
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
    glPolygonOffset(state.depthOffset, state.depthOffset);
}

// Skinned draws are judged by their first bone instead of their placement. A scale of (-1, 1, 1)
// gives a determinant of -1, thus mirrored.
bool IsMirrored(const Draw& draw) {
    return glm::determinant(draw.bones.empty() ? glm::mat3(draw.placement) : glm::mat3(draw.bones[0])) < 0;
}

// Bones and winding are set once per call, so skinned draws never merge and mirrored ones merge
// only with each other.
bool AreCopies(const Draw& a, const Draw& b) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.material == b.material && a.properties == b.properties &&
           a.texture == b.texture && a.state == b.state && a.receivesShadows == b.receivesShadows &&
           a.isSmall == b.isSmall && a.bones.empty() && b.bones.empty() && IsMirrored(a) == IsMirrored(b);
}

// The offset selects the first instance, as the draw call has no parameter for it. The buffer must
// be bound first, because glVertexAttribPointer records the one bound at that moment.
void PointAtPlacements(GLuint buffer, std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint row = 0; row < 3; ++row) {
        const std::size_t offset = first * sizeof(MatrixRows) + row * sizeof(Vector4);
        glEnableVertexAttribArray(PlacementLocation + row);
        glVertexAttribDivisor(PlacementLocation + row, 1);
        glVertexAttribPointer(PlacementLocation + row, 4, GL_FLOAT, GL_FALSE, sizeof(MatrixRows),
                              reinterpret_cast<const void*>(offset));
    }
}

}  // namespace

void Painter::BeginPass(const View& view, const Lighting& lighting) {
    const Matrix4 viewProjection = view.ViewProjection();
    const ViewBlock block{viewProjection, glm::inverse(viewProjection),
                          view.IsOrthographic() ? -view.cameraToWorld[2] : view.cameraToWorld[3], lighting};
    // This also binds the buffer to the general uniform target, which the upload below relies on.
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::ViewBinding, viewBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);

    isViewMirrored = glm::determinant(glm::mat3(view.worldToCamera)) < 0;
    lightingFeatures = lighting.lampPlaces[0].w > 0 ? ShaderFeature::Lamps : ShaderFeature::None;
    if (lighting.shadowStrength <= 0) return;
    lightingFeatures |= ShaderFeature::Shadowed;
    if (QualitySettings::Current().shadows == ShadowQuality::Soft) lightingFeatures |= ShaderFeature::SoftShadows;
}

void Painter::Paint(std::span<const Draw> draws) {
    if (draws.empty()) return;
    placements.clear();
    for (const Draw& draw : draws) placements.push_back(ToRows(draw.placement));
    glBindBuffer(GL_ARRAY_BUFFER, placementBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(placements).size_bytes(), placements.data(), GL_STREAM_DRAW);

    // For draws A A B this paints copies (first 0, count 2), then (first 2, count 1). Placement i
    // belongs to draw i, so first indexes both lists.
    for (std::size_t first = 0, end = 1; first < draws.size(); first = end++) {
        while (end < draws.size() && AreCopies(draws[first], draws[end])) ++end;
        PaintCopies(draws[first], first, end - first);
    }
}

void Painter::PaintCopies(const Draw& draw, std::size_t firstPlacement, std::size_t count) {
    Shader* shader = draw.replacement ? draw.replacement : draw.material->GetShader().Get();
    if (!shader) shader = &*Shader::Find("Hidden/Missing");
    Program* program = shader->Variant(FeaturesOf(draw));
    const Mesh::IndexRange range = draw.mesh->Bind(draw.subMesh);
    if (!program || range.count == 0) return;

    mainTexture.SetTexture("_MainTex", draw.texture);
    const PropertyBlock* blocks[] = {&mainTexture, draw.properties, draw.material, &shader->Source().defaults,
                                     &Shader::Globals()};
    program->Use(blocks, draw.bones, draw.isSmall);
    // A mirrored object in a mirrored view has its usual winding again.
    Apply(draw.state, IsMirrored(draw) != isViewMirrored);
    PointAtPlacements(placementBuffer.Name(), firstPlacement);
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(range.first * sizeof(GLuint)), count);
    ++statistics.drawCalls;
    statistics.triangles += range.count / 3 * static_cast<int>(count);
}

ShaderFeature Painter::FeaturesOf(const Draw& draw) const {
    // Without shadows received, the mask drops both the hard and the soft shadow feature and keeps
    // the lamps.
    ShaderFeature features = draw.receivesShadows ? lightingFeatures : lightingFeatures & ShaderFeature::Lamps;
    if (!draw.bones.empty()) features |= ShaderFeature::Skinned;
    if (draw.texture || draw.material->MainTexture()) features |= ShaderFeature::Textured;
    if (draw.material->GetFloat("_Cutoff") > 0) features |= ShaderFeature::Cutout;
    return features;
}

void ClearTarget(std::optional<Color> color, bool depth) {
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // glClear obeys the depth mask, which a blended draw leaves off.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

}  // namespace Engine
