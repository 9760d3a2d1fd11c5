#pragma once

#include "engine/render/mesh_data.hpp"

namespace Kavo::Rendering {

// Leaves one empty sub-mesh, and keeps the memory.
inline void ClearRibbons(Engine::MeshData& mesh) {
    mesh.vertices.clear();
    mesh.normals.clear();
    mesh.colors.clear();
    mesh.uvs.clear();
    mesh.subMeshes.resize(1);
    mesh.subMeshes[0].clear();
}

// Makes room for `pairs` pairs of vertices, each joined to the next by two triangles. Returns the first vertex.
inline int AddRibbon(Engine::MeshData& mesh, int pairs) {
    const int first = static_cast<int>(mesh.vertices.size());
    const int end = first + 2 * pairs;
    mesh.vertices.resize(end);
    mesh.colors.resize(end);
    mesh.uvs.resize(end);
    std::vector<int>& corners = mesh.subMeshes[0];
    for (int i = first; i + 2 < end; i += 2) corners.insert(corners.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
    return first;
}

}  // namespace Kavo::Rendering
