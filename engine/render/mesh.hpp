#pragma once

#include <optional>

#include "engine/core/data_asset.hpp"
#include "engine/math/bounds.hpp"
#include "engine/render/graphics_device.hpp"
#include "engine/render/mesh_data.hpp"

namespace Engine {

// Triangles, in one sub-mesh for each material. The device's copy is renewed only after a change.
// A sub-mesh that names a vertex which is not there is not drawn.
class Mesh : public DataAsset {
public:
    static void Describe(Type<Mesh>& type);

    static Handle<Mesh> Create(MeshData data = {});

    const MeshData& Data() const { return data; }
    // Marks it changed: ask again for each change rather than keeping the reference.
    MeshData& Edit();
    // Rises with each change.
    unsigned Revision() const { return revision; }

    void Clear() { Edit() = {}; }
    const std::vector<Vector3>& Vertices() const { return data.vertices; }
    void SetVertices(std::vector<Vector3> vertices) { Edit().vertices = std::move(vertices); }
    void SetColors(std::vector<Color> colors) { Edit().colors = std::move(colors); }
    void SetUVs(std::vector<Vector2> uvs) { Edit().uvs = std::move(uvs); }

    int SubMeshCount() const { return static_cast<int>(data.subMeshes.size()); }
    void SetSubMeshCount(int count) { Edit().subMeshes.resize(std::max(count, 0)); }
    // Adds the sub-mesh when it is not there yet.
    void SetTriangles(std::vector<int> corners, int subMesh = 0);
    // Those of all sub-meshes.
    std::vector<int> Triangles() const;

    const Bounds& GetBounds() const;
    // For each bone, the box in its own space around the vertices that follow it.
    const std::vector<std::optional<Bounds>>& BoneBounds() const;

    // A simpler mesh with the same bones and sub-meshes, drawn in this one's place when it is small on screen.
    Handle<Mesh> far;

    // For the renderer: binds the device's copy and tells where the sub-mesh lies in it.
    struct IndexRange {
        int first = 0;
        int count = 0;
    };
    IndexRange Bind(int subMesh);

private:
    void Upload();

    MeshData data;
    unsigned revision = 1;
    unsigned uploadedRevision = 0;
    mutable std::optional<Bounds> bounds;
    mutable std::vector<std::optional<Bounds>> boneBounds;
    std::vector<IndexRange> ranges;
    DeviceObject vertexArray{DeviceObject::Kind::VertexArray};
    DeviceObject vertexBuffer{DeviceObject::Kind::Buffer};
    DeviceObject indexBuffer{DeviceObject::Kind::Buffer};
};

}  // namespace Engine
