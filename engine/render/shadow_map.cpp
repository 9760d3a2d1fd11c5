#include "engine/render/shadow_map.hpp"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_target.hpp"

namespace Engine {
namespace {

constexpr double SecondsToRest = 0.5;
// Ground casts no shadow that anyone could see, and leaving it out keeps the map small and sharp.
constexpr float LowestCaster = 0.1f;
// Keeps the map's edge clear, since whatever lies beyond it reads the edge.
constexpr float Margin = 1.02f;

View FitView(std::span<const Solid> casters, Vector3 toSun) {
    const Matrix4 worldToSun = glm::mat4_cast(Inverse(LookRotation(-toSun)));
    Bounds box = casters[0].bounds.Transformed(worldToSun);
    for (const Solid& caster : casters) box.Encapsulate(caster.bounds.Transformed(worldToSun));
    box.extents = box.extents * Margin + 0.1f;
    const Vector3 min = box.Min(), max = box.Max();
    return {worldToSun, glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z)};
}

}  // namespace

void ShadowMap::Prepare(std::span<const Solid> solids, Painter& painter, Lighting& lighting) {
    const QualityLevel& quality = QualitySettings::Current();
    std::vector<Solid> resting = RestingCasters(solids);
    if (resting.empty() || quality.shadows == ShadowQuality::Disable || quality.shadowDistance <= 0) {
        lighting.shadowStrength = 0;
    }
    if (lighting.shadowStrength <= 0) return;

    const bool isNew = !depth.Exists() || resolution != quality.shadowResolution;
    glActiveTexture(GL_TEXTURE0 + Program::ShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depth.Name());
    if (isNew || resting != casters || Vector3(lighting.toSun) != toSun) {
        casters = std::move(resting);
        toSun = lighting.toSun;
        resolution = quality.shadowResolution;
        if (isNew) Allocate();
        Redraw(painter);
    }
    lighting.shadowDistance = quality.shadowDistance;
    lighting.shadowTexelInWorld = texelInWorld;
    lighting.shadowTexelInMap = 1 / static_cast<float>(resolution);
    lighting.worldToShadow = worldToMap;
}

std::vector<Solid> ShadowMap::RestingCasters(std::span<const Solid> solids) {
    std::erase_if(watched, [](const auto& entry) { return !entry.second.solid.renderer; });
    std::vector<Solid> resting;
    for (const Solid& solid : solids) {
        if (!solid.renderer->castShadows || solid.bounds.Size().y < LowestCaster) continue;
        Watched& known = watched.try_emplace({solid.renderer.GetIdentity(), solid.subMesh}, solid).first->second;
        if (known.solid != solid) known = {solid, Time::PreciseUnscaled() + SecondsToRest};
        if (known.restsFrom <= Time::PreciseUnscaled()) resting.push_back(solid);
    }
    return resting;
}

void ShadowMap::Allocate() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Name(), 0);
}

void ShadowMap::Redraw(Painter& painter) {
    const View view = FitView(casters, toSun);
    worldToMap = Trs(Vector3(0.5f), {}, Vector3(0.5f)) * view.ViewProjection();
    texelInWorld = 2 / std::min(view.projection[0][0], view.projection[1][1]) / static_cast<float>(resolution);

    const Material* material = Material::Plain("Hidden/ShadowCaster").Get();
    std::vector<Draw> draws;
    for (const Solid& caster : casters)
        draws.push_back({caster.mesh.Get(), caster.subMesh, material, caster.placement});
    SortDraws(draws);

    RenderTarget{framebuffer.Name(), resolution, resolution}.Bind();
    ClearTarget(std::nullopt, true);
    painter.BeginPass(view);
    painter.Paint(draws);
    ++painter.statistics.shadowMapUpdates;
}

}  // namespace Engine
