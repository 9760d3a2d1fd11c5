/*
 * Tells the renderer base which mesh to draw, where its box lies in the world and, for a skinned
 * mesh, how its bones stand. MeshRenderer takes the mesh from the MeshHolder beside it, while
 * SkinnedMeshRenderer has its own and works out the bone matrices anew on each AddDraws. Both end
 * in AddMeshDraws.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/assets/content_reader.hpp"

namespace Engine {
namespace {

Bounds PlacedBounds(const Mesh* mesh, const Transform& transform) {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(transform.LocalToWorld());
}

// The key "mesh" is written on the renderer, but the value goes to the object's MeshHolder, which
// is added when missing.
void ReadMesh(MeshRenderer& renderer, const ContentNode& node, ContentReader& reader) {
    renderer.GetSceneObject().GetOrAddComponent<MeshHolder>()->SetSharedMesh(reader.Read<Handle<Mesh>>(node));
}

}  // namespace

void MeshHolder::Describe(Type<MeshHolder>& type) { type.Base<Component>().Field("mesh", &MeshHolder::mesh); }

void MeshRenderer::Describe(Type<MeshRenderer>& type) { type.Base<Renderer>().Key("mesh", &ReadMesh); }

Mesh* MeshRenderer::GetMesh() const {
    // Searched for until one is found, then remembered.
    if (!holder) holder = GetComponent<MeshHolder>();
    return holder ? holder->SharedMesh().Get() : nullptr;
}

bool MeshRenderer::IsOpaque(int subMesh) const {
    const Material* material = MaterialInUse(subMesh);
    // A cutoff above 0 leaves holes to see through, even without blending. A sub-mesh with no
    // material counts as opaque.
    return !material || (material->State().blend == BlendMode::Opaque && material->GetFloat("_Cutoff") <= 0);
}

Bounds MeshRenderer::GetBounds() const { return PlacedBounds(GetMesh(), GetTransform()); }

void MeshRenderer::AddDraws(const View& view, std::vector<Draw>& draws) {
    if (Mesh* mesh = GetMesh()) AddMeshDraws(*mesh, {}, view, draws);
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &SkinnedMeshRenderer::mesh).Field("bones", &SkinnedMeshRenderer::bones);
}

// The vertices of a missing bone stay as they were modelled.
Matrix4 SkinnedMeshRenderer::BoneToWorld(std::size_t bone) const {
    if (bone < bones.size() && bones[bone]) return bones[bone]->LocalToWorld();
    // AddDraws multiplies this by the same bind pose, which cancels the inverse and leaves the
    // object's own matrix. `bone` must be a valid index into the bind poses.
    return GetTransform().LocalToWorld() * Inverse(mesh->Data().bindPoses[bone]);
}

// Moves one box per bone instead of every vertex. A vertex blended with weights that add up to 1
// lies between its places under each bone, so the box around all of them holds it.
Bounds SkinnedMeshRenderer::GetBounds() const {
    std::optional<Bounds> all;
    // The mesh is tested first because IsSkinned reads through it.
    if (mesh && IsSkinned()) {
        const std::vector<std::optional<Bounds>>& boxes = mesh->BoneBounds();
        for (std::size_t bone = 0; bone < boxes.size(); ++bone) {
            if (!boxes[bone]) continue;
            const Bounds box = boxes[bone]->Transformed(BoneToWorld(bone));
            if (!all) all = box;
            all->Encapsulate(box);
        }
    }
    return all ? *all : PlacedBounds(mesh.Get(), GetTransform());
}

void SkinnedMeshRenderer::AddDraws(const View& view, std::vector<Draw>& draws) {
    if (!mesh) return;
    const std::vector<Matrix4>& bindPoses = mesh->Data().bindPoses;
    pose.resize(IsSkinned() ? std::min<std::size_t>(bindPoses.size(), MaxBones) : 0);
    // Read from right to left: from the mesh's space to the bone's, then to the world. Bones from
    // MaxBones on get no matrix, and an empty pose means that the mesh follows the object.
    for (std::size_t bone = 0; bone < pose.size(); ++bone) pose[bone] = ToRows(BoneToWorld(bone) * bindPoses[bone]);
    AddMeshDraws(*mesh, pose, view, draws);
}

}  // namespace Engine
