/*
 * Builds the basic shapes out of square cells and offers two operations that work on any mesh
 * data. AddCell writes the two triangles of a square by vertex number, and AddFace and Sphere
 * supply the vertices in the row order that it expects. The shapes have a single sub-mesh.
 */
#include "engine/render/mesh_data.hpp"

namespace Engine {
namespace {

// The vertices need not exist yet, as they are just numbered here. For bottomLeft 0 and rows of 2,
// topLeft is 2 and the corners are 0, 2, 3 and 0, 3, 1.
void AddCell(MeshData& mesh, int bottomLeft, int rowLength) {
    const int topLeft = bottomLeft + rowLength;
    mesh.subMeshes.resize(1);
    std::vector<int>& corners = mesh.subMeshes[0];
    corners.insert(corners.end(), {bottomLeft, topLeft, topLeft + 1, bottomLeft, topLeft + 1, bottomLeft + 1});
}

void AddFace(MeshData& mesh, Vector3 normal, Vector3 up, float distance) {
    // Taken before the vertices are added, so the size is the number of the first of them. The
    // loop below must keep its order: bottom left, bottom right, top left, top right.
    AddCell(mesh, static_cast<int>(mesh.vertices.size()), 2);
    // `normal` and `up` must be perpendicular and of unit length, or the face is not a unit
    // square.
    const Vector3 right = Cross(normal, up);
    for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        mesh.vertices.push_back(normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
}

}  // namespace

MeshData MeshData::Quad() {
    MeshData mesh;
    AddFace(mesh, Axis::Back, Axis::Up, 0);
    return mesh;
}

MeshData MeshData::Plane() {
    MeshData mesh;
    AddFace(mesh, Axis::Up, Axis::Forward, 0);
    return mesh;
}

MeshData MeshData::Cube() {
    MeshData mesh;
    for (const Vector3& side : {Axis::Left, Axis::Right, Axis::Forward, Axis::Back})
        AddFace(mesh, side, Axis::Up, 0.5f);
    // The lids need another `up`: their normal runs along Axis::Up, and the cross product of the
    // two would be zero. Every face has its own four vertices, 24 in all, which keeps the edges
    // sharp.
    for (const Vector3& lid : {Axis::Up, Axis::Down}) AddFace(mesh, lid, Axis::Forward, 0.5f);
    return mesh;
}

MeshData MeshData::Sphere() {
    constexpr int Rings = 12, Segments = 24;
    MeshData mesh;
    for (int ring = 0; ring <= Rings; ++ring) {
        for (int segment = 0; segment <= Segments; ++segment) {
            // Each vertex starts the cell above and to the right of it, except in the last ring
            // and column. There are 13 rows of 25 vertices: the last column repeats the places of
            // the first with uv.x at 1 instead of 0, so the texture closes without running
            // backwards.
            if (ring < Rings && segment < Segments) AddCell(mesh, static_cast<int>(mesh.vertices.size()), Segments + 1);
            const Vector2 uv(static_cast<float>(segment) / Segments, static_cast<float>(ring) / Rings);
            const Vector3 normal = FromEuler(90 - 180 * uv.y, -360 * uv.x, 0) * Axis::Forward;
            mesh.vertices.push_back(normal * 0.5f);
            mesh.normals.push_back(normal);
            mesh.uvs.push_back(uv);
        }
    }
    return mesh;
}

bool MeshData::HasVertices(const std::vector<int>& corners) const {
    const int count = static_cast<int>(vertices.size());
    return std::ranges::all_of(corners, [count](int corner) { return corner >= 0 && corner < count; });
}

void MeshData::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3());
    for (const std::vector<int>& corners : subMeshes) {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vector3 first = vertices.at(corners[i]);
            // The length of the cross product is twice the triangle's area, so large triangles
            // count for more in the sum. `at` throws on a corner that is not there, before
            // `normals` is indexed unchecked.
            const Vector3 area = Cross(vertices.at(corners[i + 1]) - first, vertices.at(corners[i + 2]) - first);
            for (std::size_t corner = i; corner < i + 3; ++corner) normals[corners[corner]] += area;
        }
    }
    // A vertex without triangles, or whose triangles cancel out, has a zero sum that cannot be
    // normalized.
    for (Vector3& normal : normals) normal = SqrMagnitude(normal) > 0 ? glm::normalize(normal) : Axis::Up;
}

}  // namespace Engine
