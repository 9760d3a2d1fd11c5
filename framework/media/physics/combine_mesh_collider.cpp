/*
 * Merges the mesh colliders on an object and below it into one mesh for a single collider. Awake
 * gathers the parts, and Append adds each part's geometry to the whole, moved by the matrix from
 * PlacementOf. The combined collider and its mesh are remembered, so waking again reuses the
 * collider and replaces the mesh.
 */
#include "framework/media/physics/combine_mesh_collider.hpp"

#include "engine/core/type.hpp"
#include "engine/render/mesh.hpp"

namespace Kavo::Physics {

using Engine::Handle;
using Engine::MeshCollider;

namespace {

void Append(Engine::MeshData& whole, const Engine::Mesh& part, const Engine::Matrix4& placement) {
    // Read before the vertices are added, as it shifts the part's indices: after 4 earlier
    // vertices, the triangle 0, 1, 2 becomes 4, 5, 6. The caller must supply the first submesh.
    const int first = static_cast<int>(whole.vertices.size());
    for (Engine::Vector3 vertex : part.Vertices()) whole.vertices.push_back(Engine::MultiplyPoint(placement, vertex));
    for (int corner : part.Triangles()) whole.subMeshes[0].push_back(first + corner);
    whole.uvs.insert(whole.uvs.end(), part.Data().uvs.begin(), part.Data().uvs.end());
    // Fills up for a part with too few uvs, so that those of the next part still line up with its
    // vertices.
    whole.uvs.resize(whole.vertices.size());
}

}  // namespace

void CombineMeshCollider::Describe(Engine::Type<CombineMeshCollider>& type) {
    type.Base<CachedComponent>().Field("smoothSphereCollisions", &CombineMeshCollider::smoothSphereCollisions);
}

void CombineMeshCollider::Awake() {
    std::vector<Handle<MeshCollider>> parts = GetComponentsInChildren<MeshCollider>();
    // On a later waking the combined collider is found as well, and would be merged into itself. A
    // new one is added only after the search, so it is not among the parts.
    std::erase(parts, combined);
    if (!combined) combined = GetSceneObject().AddComponent<MeshCollider>();

    Engine::MeshData whole{.subMeshes = {{}}};
    for (const Handle<MeshCollider>& part : parts) {
        if (const Handle<Engine::Mesh> partMesh = part->UsedMesh()) Append(whole, *partMesh, PlacementOf(*part));
        // The material of the last part wins, even if that part has no mesh.
        combined->sharedMaterial = part->sharedMaterial;
        part->GetComponent<Engine::Collider>()->SetEnabled(false);
    }
    Engine::Destroy(mesh);
    mesh = Engine::Mesh::Create(std::move(whole));
    combined->sharedMesh = mesh;
    combined->smoothSphereCollisions = smoothSphereCollisions;
}

void CombineMeshCollider::OnDestroy() { Engine::Destroy(mesh); }

// Climbs from the part to this object and puts each parent's matrix on the left, so that it acts
// after the child's. Without rotation or scale, a part at x 1 under a child at x 2 has its origin
// moved to 3. This object's own transform is left out, because the combined collider already lies
// in its coordinates. The part must be at or below this object, or the climb would miss its end.
Engine::Matrix4 CombineMeshCollider::PlacementOf(const Engine::Component& part) const {
    Engine::Matrix4 placement;
    for (const auto* object = &part.GetSceneObject(); object != &GetSceneObject(); object = object->Parent()) {
        const Engine::Transform& local = object->GetTransform();
        placement = Engine::Trs(local.LocalPosition(), local.LocalRotation(), local.LocalScale()) * placement;
    }
    return placement;
}

}  // namespace Kavo::Physics
