/*
 * Moves each mesh into canvas space, cuts it to its clip rectangle and appends it to vertex arrays
 * shared by the whole canvas, while its indices go to a group with the same texture and material.
 * The groups stand in drawing order, so meshes must be added from back to front. WriteTo then
 * hands the arrays over to the mesh, which ends the batcher's use.
 */
#include "engine/ui/batcher.hpp"

#include <algorithm>

#include "engine/render/mesh.hpp"
#include "engine/ui/alignment.hpp"

namespace Engine {
namespace {

using Polygon = std::vector<UIVertex>;

UIVertex Between(const UIVertex& a, const UIVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)};
}

// Keeps the part of a convex polygon on one side of `edge`: the higher side for `side` 1 and the lower for -1.
void Cut(Polygon& polygon, Polygon& scratch, LayoutAxis axis, float edge, float side) {
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const UIVertex& from = polygon[i];
        const UIVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - edge) * side;
        const float toDepth = (to.position[axis] - edge) * side;
        if (fromDepth >= 0) scratch.push_back(from);
        // Depths are positive on the kept side. From depth 3 to depth -1 the crossing lies 3 / (3
        // + 1) = 0.75 of the way along. A corner exactly on the edge makes the product 0, so it is
        // kept once and gets no twin.
        if (fromDepth * toDepth < 0) scratch.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    polygon.swap(scratch);
}

// Triangles are cut one at a time, so corners they shared are written once for each. Every cut
// adds at most one corner to a convex polygon, which leaves seven at the most.
MeshBuilder Clipped(const MeshBuilder& mesh, const Rect& clip) {
    MeshBuilder clipped;
    Polygon polygon;
    Polygon scratch;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        polygon = {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                   mesh.vertices[mesh.indices[i + 2]]};
        for (const LayoutAxis axis : {Horizontal, Vertical}) {
            Cut(polygon, scratch, axis, clip.Min()[axis], 1);
            Cut(polygon, scratch, axis, clip.Max()[axis], -1);
        }
        const size_t first = clipped.vertices.size();
        clipped.vertices.insert(clipped.vertices.end(), polygon.begin(), polygon.end());
        clipped.CloseFan(first);
    }
    return clipped;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

}  // namespace

void Batcher::Add(const MeshBuilder& mesh, const Placement& placement, const Batch& batch) {
    placed = mesh;
    for (UIVertex& vertex : placed.vertices) vertex.position = MultiplyPoint(placement.toCanvas, vertex.position);
    Rect area = BoundsOf(placed.vertices);
    if (placement.clip && !Encloses(*placement.clip, area)) {
        area = Intersection(area, *placement.clip);
        if (!area.IsEmpty()) placed = Clipped(placed, *placement.clip);
    }
    // The area is only a bounding box: it can overlap the clip rectangle although no triangle
    // does.
    if (area.IsEmpty() || placed.indices.empty()) return;

    Group& group = GroupFor(batch, area);
    group.areas.push_back(area);
    const int first = static_cast<int>(positions.size());
    // Indices count from the mesh's own first vertex: with 8 vertices already stored, index 2
    // becomes 10.
    for (const int index : placed.indices) group.indices.push_back(first + index);
    for (const UIVertex& vertex : placed.vertices) {
        const Color color = vertex.color;
        positions.push_back(vertex.position);
        // With alpha in the vertex colours, graphics of different alpha can share a batch.
        colors.push_back(color.WithAlpha(color.a * placement.alpha));
        uvs.push_back(vertex.uv);
    }
}

Batcher::Group& Batcher::GroupFor(const Batch& batch, const Rect& area) {
    const auto overlaps = [&area](const Rect& other) { return area.Overlaps(other); };
    // The earliest batch that will do leaves the most room for what is drawn on top.
    Group* earliest = nullptr;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        // This comes before the overlap test because a mesh may join a group that it overlaps: its
        // triangles are appended and so drawn over those already there. With groups A and B, a new
        // mesh for A joins A unless it overlaps something in B; then it starts a third group.
        if (group->batch.texture == batch.texture && group->batch.material == batch.material) earliest = &*group;
        if (std::any_of(group->areas.begin(), group->areas.end(), overlaps)) break;
    }
    return earliest ? *earliest : groups.emplace_back(Group{batch});
}

std::vector<Batch> Batcher::WriteTo(Mesh& mesh) && {
    mesh.Clear();
    mesh.SetVertices(std::move(positions));
    mesh.SetColors(std::move(colors));
    mesh.SetUVs(std::move(uvs));
    mesh.SetSubMeshCount(static_cast<int>(groups.size()));
    std::vector<Batch> batches;
    for (Group& group : groups) {
        // The count of batches so far is the sub-mesh index, which keeps batch i and sub-mesh i
        // together.
        mesh.SetTriangles(std::move(group.indices), static_cast<int>(batches.size()));
        batches.push_back(group.batch);
    }
    return batches;
}

}  // namespace Engine
