/*
 * Cuts a patch out of the surfaces around a projector and adds one draw that lays the picture on
 * it. AddDraws keeps the patch from call to call, and has CutPatch build it anew only when the
 * reach leaves the roomy region, the direction turns or the receivers change. The colour and the
 * matrix are renewed at each call, so the picture moves smoothly over a patch that stays. Stage
 * holds a bare pointer to the projector between OnEnable and OnDisable.
 */
#include "engine/render/projector.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/render/lens.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/stage.hpp"

namespace Engine {
namespace {

constexpr float SpareReach = 1.3f;
// The cosine of the steepest slope that still takes the picture.
constexpr float LeastFacing = 0.3f;
// A cosine: the patch lasts until the projector has turned by about 8 degrees.
constexpr float SameDirection = 0.99f;

using Polygon = std::vector<Vector3>;

// Keeps the part where side * point[axis] is at most side * limit.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    // Walks the edges, keeping corners within the limit and adding a point where an edge crosses
    // it. From 2 to 6 with limit 3 and side 1, the distances beyond are -1 and 3, so the point
    // lies at -1 / -4 = 0.25 of the way, which is 3. The divisor cannot be zero, as the two
    // distances lie on different sides.
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromBeyond = side * (from[axis] - limit), toBeyond = side * (to[axis] - limit);
        if (fromBeyond <= 0) kept.push_back(from);
        if ((fromBeyond <= 0) != (toBeyond <= 0)) kept.push_back(Lerp(from, to, fromBeyond / (fromBeyond - toBeyond)));
    }
    return kept;
}

// Cuts by the six planes of the box in turn, then splits what is left into a fan around its first
// corner, which works because a cut triangle stays convex. Five corners give 0 1 2, 0 2 3 and 0 3
// 4. With fewer than three, no triangle is added.
void AddPartInside(const Bounds& box, Polygon polygon, MeshData& patch) {
    for (int axis = 0; axis < 3; ++axis) {
        polygon = Cut(Cut(polygon, axis, box.Min()[axis], -1), axis, box.Max()[axis], 1);
    }
    const int first = static_cast<int>(patch.vertices.size());
    patch.vertices.insert(patch.vertices.end(), polygon.begin(), polygon.end());
    for (int i = 2; i < std::ssize(polygon); ++i) {
        patch.subMeshes[0].insert(patch.subMeshes[0].end(), {first, first + i - 1, first + i});
    }
}

void AddSurface(const Solid& solid, const Bounds& region, Vector3 direction, MeshData& patch) {
    const MeshData& data = solid.mesh->Data();
    const std::vector<int>& corners = data.subMeshes[solid.subMesh];
    if (!data.HasVertices(corners)) return;
    // The region goes into the mesh's space once, so that most distant triangles can be skipped
    // without transforming their corners. This box may be larger than the region; the exact cut
    // comes later, in world space.
    const Bounds localRegion = region.Transformed(Inverse(solid.placement));
    const Vector3 min = localRegion.Min(), max = localRegion.Max();
    // A mirroring placement, with a negative determinant, reverses the winding and so the cross
    // product below. The sign makes up for it.
    const Vector3 toProjector = -direction * Math::Sign(glm::determinant(solid.placement));

    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vector3 &a = data.vertices[corners[i]], &b = data.vertices[corners[i + 1]],
                      &c = data.vertices[corners[i + 2]];
        // True only if all three corners lie beyond the same side. A large triangle that spans the
        // region with no corner inside it is kept.
        const auto misses = [&](float Vector3::*axis) {
            return (a.*axis < min.*axis && b.*axis < min.*axis && c.*axis < min.*axis) ||
                   (a.*axis > max.*axis && b.*axis > max.*axis && c.*axis > max.*axis);
        };
        if (misses(&Vector3::x) || misses(&Vector3::z) || misses(&Vector3::y)) continue;

        Polygon triangle{a, b, c};
        for (Vector3& corner : triangle) corner = MultiplyPoint(solid.placement, corner);
        const Vector3 area = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
        // Scaling the limit by the length saves normalizing, and drops a triangle without area,
        // since 0 > 0 is false. The limit of 0.3 lets slopes of up to about 72 degrees through.
        if (Dot(area, toProjector) > LeastFacing * Magnitude(area)) AddPartInside(region, std::move(triangle), patch);
    }
}

}  // namespace

void Projector::Describe(Type<Projector>& type) {
    type.Base<Component>()
        .Field("color", &Projector::color)
        .Field("texture", &Projector::texture)
        .Field("size", &Projector::size)
        .Field("aspect", &Projector::aspect)
        .Field("far", &Projector::far)
        .Field("ignoreLayers", &Projector::ignoreLayers);
}

Matrix4 Projector::WorldToPicture() const {
    return Lens::Orthographic(size, aspect, 0, far) * GetTransform().WorldToLocal();
}

Bounds Projector::GetBounds() const {
    return Bounds{{0, 0, far / 2}, {size * aspect, size, far / 2}}.Transformed(GetTransform().LocalToWorld());
}

void Projector::AddDraws(std::span<const Solid> solids, LayerMask layers, std::vector<Draw>& draws) {
    const Bounds reach = GetBounds();
    // Both boxes lie along the world's axes, so two opposite corners inside mean that the whole
    // reach is inside.
    const bool hasLeft = !region.Contains(reach.Min()) || !region.Contains(reach.Max()) ||
                         Dot(direction, GetTransform().Forward()) < SameDirection;
    if (hasLeft) {
        region = {reach.center, reach.extents * SpareReach};
        direction = GetTransform().Forward();
    }

    std::vector<Solid> inRegion;
    const LayerMask wanted = layers.bits & ~ignoreLayers.bits;
    std::ranges::copy_if(solids, std::back_inserter(inRegion), [&](const Solid& solid) {
        return region.Intersects(solid.bounds) && wanted.Contains(solid.renderer->GetSceneObject().Layer());
    });
    // The lists are compared in order, so the same solids in another order also lead to a new cut.
    if (hasLeft || !patch || inRegion != receivers) {
        receivers = std::move(inRegion);
        CutPatch();
    }

    properties.SetColor("_Color", color).SetMatrix("_Projector", WorldToPicture());
    // RenderSettings::RankOf counts from 0, so -1 lies below the rank of any sorting layer.
    constexpr int BeforeAllLayers = -1;
    // The draw points at this projector's own properties, which must stay alive and unchanged
    // until it is carried out.
    draws.push_back({.mesh = patch.Get(),
                     .material = Material::Plain("Projector").Get(),
                     .texture = texture,
                     .properties = &properties,
                     .sortKey = {BeforeAllLayers}});
}

void Projector::CutPatch() {
    if (!patch) patch = Mesh::Create();
    MeshData& data = patch->Edit();
    // Drops the old surface and leaves one empty submesh, to which the parts of all receivers are
    // added in world space.
    data = {.subMeshes = {{}}};
    for (const Solid& receiver : receivers) AddSurface(receiver, region, direction, data);
}

void Projector::OnEnable() { Service<Stage>().projectors.push_back(this); }

void Projector::OnDisable() { std::erase(Service<Stage>().projectors, this); }

}  // namespace Engine
