/*
 * Turns the separate attribute lists of a mesh into one interleaved vertex buffer and the corners
 * of its sub-meshes into one index buffer. Changes go through Edit, which raises the revision and
 * drops the cached boxes. Nothing reaches the device until Bind, which uploads when the revisions
 * differ and answers with the part of the index buffer that belongs to the asked sub-mesh. The
 * boxes are likewise worked out when first asked for and kept until the next Edit.
 */
#include "engine/render/mesh.hpp"

#include <GLES3/gl3.h>

#include "engine/core/type.hpp"

namespace Engine {
namespace {

// In the order of the shaders' attribute locations.
struct DeviceVertex {
    Vector3 position;
    Vector3 normal = Axis::Up;
    Color32 color{255, 255, 255};
    Vector2 uv;
    BoneWeights skin;
};

// Copies as many values as both lists have, so vertices beyond the end of a short list keep the
// defaults of DeviceVertex. With 4 vertices and 2 colours, the last two stay white.
template <class Value, class Member>
void Fill(std::vector<DeviceVertex>& vertices, Member DeviceVertex::*member, const std::vector<Value>& values) {
    const std::size_t count = std::min(vertices.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) vertices[i].*member = values[i];
}

std::vector<DeviceVertex> Interleave(const MeshData& data) {
    std::vector<DeviceVertex> vertices(data.vertices.size());
    Fill(vertices, &DeviceVertex::position, data.vertices);
    Fill(vertices, &DeviceVertex::normal, data.normals);
    Fill(vertices, &DeviceVertex::color, data.colors);
    Fill(vertices, &DeviceVertex::uv, data.uvs);
    Fill(vertices, &DeviceVertex::skin, data.boneWeights);
    return vertices;
}

// The order of the calls gives the locations: position is 0, then normal, colour, uv, bones and
// weights at 5. The vertex array and the vertex buffer must both be bound, since each call records
// them.
void DescribeVertexLayout() {
    GLuint location = 0;
    const auto attribute = [&](int components, GLenum type, bool normalized, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, components, type, normalized, sizeof(DeviceVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(3, GL_FLOAT, false, offsetof(DeviceVertex, position));
    attribute(3, GL_FLOAT, false, offsetof(DeviceVertex, normal));
    // Normalized, so a byte of 255 reaches the shader as 1. The bone numbers below are not: bone 7
    // arrives as 7.0.
    attribute(4, GL_UNSIGNED_BYTE, true, offsetof(DeviceVertex, color));
    attribute(2, GL_FLOAT, false, offsetof(DeviceVertex, uv));
    attribute(4, GL_UNSIGNED_BYTE, false, offsetof(DeviceVertex, skin.bones));
    attribute(4, GL_FLOAT, false, offsetof(DeviceVertex, skin.weights));
}

}  // namespace

void Mesh::Describe(Type<Mesh>& type) { type.Base<DataAsset>(); }

Handle<Mesh> Mesh::Create(MeshData data) {
    const Handle<Mesh> mesh = CreateAsset<Mesh>();
    mesh->data = std::move(data);
    return mesh;
}

MeshData& Mesh::Edit() {
    ++revision;
    bounds.reset();
    boneBounds.clear();
    return data;
}

void Mesh::SetTriangles(std::vector<int> corners, int subMesh) {
    // Gaps are filled with empty sub-meshes: asking for 3 when there is one makes four. A negative
    // number passes this test and makes `at` throw.
    if (subMesh >= SubMeshCount()) SetSubMeshCount(subMesh + 1);
    Edit().subMeshes.at(subMesh) = std::move(corners);
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> all;
    for (const std::vector<int>& corners : data.subMeshes) all.insert(all.end(), corners.begin(), corners.end());
    return all;
}

const Bounds& Mesh::GetBounds() const {
    if (!bounds) bounds = Bounds::Around(data.vertices);
    return *bounds;
}

// Equal sizes mean that the list is up to date, because Edit empties it. A bone that no vertex
// follows keeps an empty entry, so callers must test each one.
const std::vector<std::optional<Bounds>>& Mesh::BoneBounds() const {
    if (boneBounds.size() == data.bindPoses.size()) return boneBounds;
    boneBounds.resize(data.bindPoses.size());
    for (std::size_t vertex = 0; vertex < std::min(data.vertices.size(), data.boneWeights.size()); ++vertex) {
        const auto& [bones, weights] = data.boneWeights[vertex];
        for (int slot = 0; slot < 4; ++slot) {
            // An unused slot has weight 0 and usually names bone 0, whose box would grow around
            // vertices that do not follow it.
            if (weights[slot] <= 0 || bones[slot] >= boneBounds.size()) continue;
            const Vector3 point = MultiplyPoint(data.bindPoses[bones[slot]], data.vertices[vertex]);
            std::optional<Bounds>& box = boneBounds[bones[slot]];
            if (!box) box = Bounds{point};
            box->Encapsulate(point);
        }
    }
    return boneBounds;
}

// The order matters. The vertex array is bound first, because it records the index buffer that
// Upload binds. The layout comes after Upload, because it records the vertex buffer bound there. A
// sub-mesh out of range gives an empty range.
Mesh::IndexRange Mesh::Bind(int subMesh) {
    const bool isNew = !vertexArray.Exists();
    glBindVertexArray(vertexArray.Name());
    if (isNew || uploadedRevision != revision) Upload();
    if (isNew) DescribeVertexLayout();
    return subMesh >= 0 && subMesh < SubMeshCount() ? ranges[subMesh] : IndexRange{};
}

void Mesh::Upload() {
    std::vector<int> indices;
    ranges.clear();
    for (const std::vector<int>& corners : data.subMeshes) {
        // One bad corner leaves out the whole sub-mesh, but its range stays in the list so that
        // later numbers do not shift. Sizes 6, 3 (bad) and 9 give the ranges (0, 6), (6, 0) and
        // (6, 9).
        const bool isSound = data.HasVertices(corners);
        ranges.push_back({static_cast<int>(indices.size()), isSound ? static_cast<int>(corners.size()) : 0});
        if (isSound) indices.insert(indices.end(), corners.begin(), corners.end());
    }
    const std::vector<DeviceVertex> vertices = Interleave(data);
    // Revisions start at 1, so 0 means a first upload. A mesh that is uploaded again has shown
    // that it changes.
    const GLenum usage = uploadedRevision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), usage);
    uploadedRevision = revision;
}

}  // namespace Engine
