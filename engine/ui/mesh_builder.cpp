/*
 * Collects quads and fans as shared vertices plus indices, and converts them to and from a flat
 * triangle stream, which an effect can copy without touching indices.
 */
#include "engine/ui/mesh_builder.hpp"

#include <numeric>

namespace Engine {

void MeshBuilder::Clear() {
    vertices.clear();
    indices.clear();
}

void MeshBuilder::AddQuad(const Rect& rect, const Rect& uv, Color32 color) {
    const size_t first = vertices.size();
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        vertices.push_back({Vector3(rect.PointAt(corner), 0), color, uv.PointAt(corner)});
    }
    CloseFan(first);
}

void MeshBuilder::CloseFan(size_t first) {
    // With first = 4 and four new vertices, `last` is 6 and then 7, which gives 4, 5, 6 and 4, 6,
    // 7. Fewer than three vertices give no triangle.
    for (size_t last = first + 2; last < vertices.size(); ++last) {
        for (const size_t index : {first, last - 1, last}) indices.push_back(static_cast<int>(index));
    }
}

void MeshBuilder::GetTriangleStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices.size());
    for (const int index : indices) stream.push_back(vertices[index]);
}

void MeshBuilder::SetTriangleStream(const std::vector<UIVertex>& stream) {
    vertices = stream;
    // Corners are no longer shared afterwards: a quad that had four vertices comes back with six,
    // indexed 0 to 5.
    indices.resize(stream.size());
    std::iota(indices.begin(), indices.end(), 0);
}

Rect BoundsOf(std::span<const UIVertex> vertices) {
    if (vertices.empty()) return {};
    Vector2 min = vertices.front().position;
    Vector2 max = min;
    for (const UIVertex& vertex : vertices) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace Engine
