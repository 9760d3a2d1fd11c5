/*
 * Keeps a depth map of the resting solids as the sun sees them, and draws it again only when its
 * Subject changes. Prepare gathers what the map should show now, compares that with what was drawn
 * last, and calls Allocate and Redraw where they differ. The region is made with room to spare, so
 * that small movements of the camera leave the Subject equal. Lighting is told of a shadow only
 * once a usable map is there.
 */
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
// The region is made this much larger than the view needs, and kept until it is this much too large.
constexpr float Room = 1.3f;
constexpr float MostRoom = 2;

// Drops the depth along the sun's rays and keeps the extent across them.
Rect Across(const Bounds& box) { return Rect::FromMinMax(box.Min(), box.Max()); }

// What the camera sees within reach and above the floor, as the sun sees it.
Rect SeenRegion(const View& view, float reach, float floor, const Matrix4& worldToSun) {
    std::vector<Vector3> corners;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Ray edge = view.RayThrough(corner, 0);
        const float toFloor = Plane(Axis::Up, {0, floor, 0}).Raycast(edge).value_or(reach);
        // A ray that points down ends at the floor or at the reach, whichever is nearer: straight
        // down from 10 above the floor with a reach of 50, it is 10 long. Level and rising rays
        // take the full reach.
        const float length = edge.direction.y < 0 ? std::min(toFloor, reach) : reach;
        corners.push_back(MultiplyPoint(worldToSun, edge.origin));
        corners.push_back(MultiplyPoint(worldToSun, edge.GetPoint(length)));
    }
    return Across(Bounds::Around(corners));
}

// A seen region of 10 by 10 gets one of 13 by 13, with 1.5 to spare on each side. That one is kept
// until the seen region crosses its edge or shrinks to 6.5 by 6.5.
Rect RegionFor(const Rect& seen, const Rect& last) {
    const bool stillFits = last.Contains(seen.Min()) && last.Contains(seen.Max()) &&
                           Magnitude(last.Size()) < Magnitude(seen.Size()) * MostRoom;
    return stillFits ? last : Rect::FromPositionSize(seen.Center() - seen.Size() * (Room / 2), seen.Size() * Room);
}

}  // namespace

void ShadowMap::Prepare(std::span<const Solid> solids, const View& view, Painter& painter, Lighting& lighting) {
    const QualityLevel& quality = QualitySettings::Current();
    // Taken away first, so that each early return below leaves the lighting without shadows. It is
    // given back at the end.
    const float strength = std::exchange(lighting.shadowStrength, 0);
    if (strength <= 0 || solids.empty() || quality.shadows == ShadowQuality::Disable || quality.shadowDistance <= 0) {
        return;
    }

    // The lowest point of the solids, below which there is nothing for a shadow to fall on.
    float floor = Math::Infinity;
    for (const Solid& solid : solids) floor = std::min(floor, solid.bounds.Min().y);
    Subject wanted{.worldToSun = glm::mat4_cast(Inverse(LookRotation(-Vector3(lighting.toSun)))),
                   .resolution = quality.shadowResolution};
    // Needs worldToSun, and the choice of casters below needs this region, so the order matters.
    wanted.region = RegionFor(SeenRegion(view, quality.shadowDistance, floor, wanted.worldToSun), drawn.region);
    std::erase_if(watched, [](const auto& entry) { return !entry.second.solid.renderer; });
    std::ranges::copy_if(solids, std::back_inserter(wanted.casters), [&](const Solid& solid) {
        // The overlap is tested across the rays only, so a thing outside the camera's view but on
        // the sun's side of it still casts its shadow.
        return solid.renderer->castShadows && IsAtRest(solid) &&
               wanted.region.Overlaps(Across(solid.bounds.Transformed(wanted.worldToSun)));
    });
    // The last map and its Subject are left alone, so if the same casters come back it can serve
    // again without being drawn.
    if (wanted.casters.empty()) return;

    // Decided before drawn is overwritten, after which the resolutions would always agree.
    const bool isNew = !depth.Exists() || drawn.resolution != wanted.resolution;
    glActiveTexture(GL_TEXTURE0 + Program::ShadowMapUnit);
    // Bound even when the map is up to date, for the shaders that sample this unit. Allocate also
    // relies on this binding.
    glBindTexture(GL_TEXTURE_2D, depth.Name());
    // The casters are compared in order, so the same solids in another order count as a change.
    if (isNew || wanted != drawn) {
        drawn = std::move(wanted);
        if (isNew) Allocate();
        Redraw(painter);
    }
    lighting.shadowStrength = strength;
    lighting.shadowDistance = quality.shadowDistance;
    lighting.shadowTexelInMap = 1 / static_cast<float>(drawn.resolution);
    // The longer side gives the larger texel: a region 13 wide at a resolution of 2048 has texels
    // of about 0.006 units.
    lighting.shadowTexelInWorld = std::max(drawn.region.width, drawn.region.height) * lighting.shadowTexelInMap;
    lighting.worldToShadow = worldToMap;
}

// A solid met for the first time starts with restsFrom at 0 and so counts as resting at once. Each
// change starts the wait again: moved at 10.0 and again at 10.3 seconds, it rests from 10.8.
bool ShadowMap::IsAtRest(const Solid& solid) {
    Watched& known = watched.try_emplace({solid.renderer.GetIdentity(), solid.subMesh}, solid).first->second;
    if (known.solid != solid) known = {solid, Time::PreciseUnscaled() + SecondsToRest};
    return known.restsFrom <= Time::PreciseUnscaled();
}

void ShadowMap::Allocate() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, drawn.resolution, drawn.resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of a depth comparison, which the linear filter can then
    // blend between texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Name(), 0);
}

void ShadowMap::Redraw(Painter& painter) {
    const Material* material = Material::Plain("Hidden/ShadowCaster").Get();
    // Prepare never comes here without casters. Starting from the first one keeps a default box
    // out of the bounds.
    Bounds all = drawn.casters[0].bounds.Transformed(drawn.worldToSun);
    std::vector<Draw> draws;
    for (const Solid& caster : drawn.casters) {
        all.Encapsulate(caster.bounds.Transformed(drawn.worldToSun));
        draws.push_back({caster.mesh.Get(), caster.subMesh, material, caster.placement});
    }
    SortDraws(draws);

    const Rect& region = drawn.region;
    // Depth spans the casters alone, for the best use of 16 bits. The margin of 1 at each end
    // keeps the range from being empty when they are flat: casters all at 5 get 4 to 6.
    const View view{drawn.worldToSun, glm::orthoLH_NO(region.XMin(), region.XMax(), region.YMin(), region.YMax(),
                                                      all.Min().z - 1, all.Max().z + 1)};
    // Moves clip space, from -1 to 1, to the 0 to 1 of texture coordinates and stored depth: -1
    // becomes 0 and 0 becomes 0.5.
    worldToMap = Trs(Vector3(0.5f), {}, Vector3(0.5f)) * view.ViewProjection();
    RenderTarget{framebuffer.Name(), drawn.resolution, drawn.resolution}.Bind();
    ClearTarget(std::nullopt, true);
    painter.BeginPass(view);
    painter.Paint(draws);
    ++painter.statistics.shadowMapUpdates;
}

}  // namespace Engine
