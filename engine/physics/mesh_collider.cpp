/*
 * Gives a collider the form of a mesh, as triangles or as a convex hull, and finds the texture
 * coordinates at a hit. Measure names what the result of Build depends on: the scale, the mesh and
 * the convex flag. Anything else that Build comes to use belongs there too.
 */
#include "engine/physics/mesh_collider.hpp"

#include "engine/core/type.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Engine {

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>()
        .Field("mesh", &MeshCollider::sharedMesh)
        .Field("convex", &MeshCollider::convex)
        .Field("smoothSphereCollisions", &MeshCollider::smoothSphereCollisions);
}

Handle<Mesh> MeshCollider::UsedMesh() const {
    // Without a mesh here or on a holder the result is null, from which Build makes an empty
    // shape.
    if (sharedMesh.IsSet()) return sharedMesh;
    const Handle<MeshHolder> holder = GetComponent<MeshHolder>();
    return holder ? holder->SharedMesh() : nullptr;
}

Collider::Outline MeshCollider::Measure(Vector3 scale) const {
    const Handle<Mesh> mesh = UsedMesh();
    return {.size = scale, .source = {mesh ? mesh.GetIdentity() : Identity(), convex}};
}

Shape MeshCollider::Build(Vector3 scale) const {
    const Handle<Mesh> mesh = UsedMesh();
    if (!mesh) return {};
    // A copy, so scaling it leaves the mesh as it is.
    std::vector<Vector3> vertices = mesh->Vertices();
    for (Vector3& vertex : vertices) vertex *= scale;
    return convex ? Shape::Hull(vertices) : Shape::Triangles(vertices, mesh->Triangles());
}

Vector2 MeshCollider::TextureCoordAt(const SurfaceHit& hit) const {
    const std::optional<Shape::Triangle> triangle = WorldShape().TriangleAt(hit.triangleIndex);
    if (!triangle) return {};
    const MeshData& mesh = UsedMesh()->Data();
    // Triangles are counted through all submeshes in turn. With submeshes of 6 and 9 indices,
    // triangle 3 starts at 9, which becomes 3 in the second one.
    size_t first = 3 * static_cast<size_t>(hit.triangleIndex);
    auto corners = mesh.subMeshes.begin();
    for (; corners != mesh.subMeshes.end() && first + 3 > corners->size(); ++corners) first -= corners->size();
    if (corners == mesh.subMeshes.end()) return {};

    // Each corner counts by the area of the part of the triangle that lies opposite it.
    Vector2 sum;
    float area = 0;
    for (size_t i = 0; i < 3; ++i) {
        // This is twice the area, but the factor cancels out in the division at the end.
        const float share =
            Magnitude(Cross((*triangle)[(i + 1) % 3] - hit.point, (*triangle)[(i + 2) % 3] - hit.point));
        const auto vertex = static_cast<size_t>(corners->at(first + i));
        // A vertex without coordinates still counts in the area, as if its coordinates were zero.
        if (vertex < mesh.uvs.size()) sum += mesh.uvs[vertex] * share;
        area += share;
    }
    return area > 0 ? sum / area : Vector2();
}

}  // namespace Engine
