/*
 * Turns a parsed model file into a template with its assets, in order of need: textures,
 * materials, meshes, objects, renderers and clips. The lists of ModelBuilder run parallel to those
 * of the file, so a number in the file finds the made object directly. Far versions are folded in
 * once the meshes exist and before the renderers are added, because folding changes both the
 * nodes' shapes and the material lists that the renderers read.
 */
#include "engine/render/model.hpp"

#include "engine/animation/animation_clip.hpp"
#include "engine/core/type.hpp"
#include "engine/render/gltf.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Engine {
namespace {

constexpr std::string_view FarSuffix = "Far";
// Rougher surfaces show no glint worth the cost.
constexpr float RoughestGloss = 0.55f;

Matrix4 MatrixOf(const TrsParts& parts) { return Trs(parts.position, parts.rotation, parts.scale); }

// Good for one Build, which moves the meshes and clips out of the file. The shapes' lists of
// materials and bones stay behind, as later steps read them.
class ModelBuilder {
public:
    explicit ModelBuilder(Gltf::File file) : file(std::move(file)) {}

    std::vector<Handle<Object>> Build(const std::string& name) {
        for (const Gltf::Texture& texture : file.textures) textures.push_back(MakeTexture(texture));
        for (const Gltf::Material& material : file.materials) materials.push_back(MakeMaterial(material));
        for (Gltf::Shape& shape : file.shapes) meshes.push_back(Mesh::Create(std::move(shape.mesh)));
        for (const Gltf::Node& node : file.nodes) FoldFarVersionInto(node);

        const Handle<SceneObject> root = SceneObject::CreateTemplate(name);
        // A child looks up its parent in `objects`, so the file must list parents before their
        // children.
        for (const Gltf::Node& node : file.nodes) objects.push_back(MakeObject(node, root));
        // A second pass, because a bone may be a node that comes later than the mesh it moves.
        for (std::size_t i = 0; i < objects.size(); ++i) AddRenderer(file.nodes[i], *objects[i]);

        std::vector<Handle<AnimationClip>> clips;
        for (ModelClip& clip : file.clips) clips.push_back(AnimationClip::Import(std::move(clip)));
        if (!clips.empty()) root->AddComponent<ModelClips>()->clips = clips;

        std::vector<Handle<Object>> all{root};
        all.insert(all.end(), clips.begin(), clips.end());
        all.insert(all.end(), meshes.begin(), meshes.end());
        all.insert(all.end(), materials.begin(), materials.end());
        all.insert(all.end(), textures.begin(), textures.end());
        return all;
    }

private:
    static Handle<Texture> MakeTexture(const Gltf::Texture& source) {
        const Handle<Texture> texture = EncodedPicture::MakeTexture(source.picture);
        texture->wrapMode = source.repeats ? WrapMode::Repeat : WrapMode::Clamp;
        return texture;
    }

    Handle<Material> MakeMaterial(const Gltf::Material& source) const {
        // Being unlit outweighs the roughness. A lit roughness of 0.3 gives "Lit/Glossy" with a
        // shininess of 0.7, while 0.8 gives "Lit" with 0.2; exactly 0.55 is still glossy.
        const char* shader = source.unlit ? "Unlit" : source.roughness <= RoughestGloss ? "Lit/Glossy" : "Lit";
        const Handle<Material> material = Material::Create(Shader::Find(shader));
        material->SetName(source.name);
        material->SetColor("_Color", source.color).SetColor("_EmissionColor", source.emission);
        material->SetFloat("_Shininess", 1 - source.roughness).SetFloat("_Cutoff", source.cutoff);
        if (source.texture) material->SetMainTexture(textures[*source.texture]);
        // Set just when the file asks for it: an empty value leaves the choice to the shader.
        if (source.blended) material->blend = BlendMode::Alpha;
        if (source.doubleSided) material->cull = CullMode::Off;
        return material;
    }

    // One renderer draws both versions, so whatever is done to it or to its materials holds for both.
    void FoldFarVersionInto(const Gltf::Node& near) {
        // Looks for a sibling with a shape and the suffixed name, as "TreeFar" is to "Tree".
        const auto far = std::ranges::find_if(file.nodes, [&](const Gltf::Node& other) {
            return other.parent == near.parent && other.shape && other.name == near.name + std::string(FarSuffix);
        });
        if (!near.shape || far == file.nodes.end()) return;
        // Takes the shape away from the far node, so AddRenderer passes over it. The node still
        // becomes an object, which keeps the numbering and its children in place.
        const int farShape = *std::exchange(far->shape, std::nullopt);
        // Nodes may share a mesh, and the first one with a far version decides. Later far nodes
        // just lose their shape.
        if (meshes[*near.shape]->far) return;

        // A copy, since the changes below suit this near node, while another node may draw the far
        // shape as it is.
        MeshData data = meshes[farShape]->Data();
        MatchMaterials(data, file.shapes[farShape].materials, file.shapes[*near.shape].materials);
        // The lists must match in order too: the renderer has one list of bones, and both meshes
        // index into it.
        if (file.shapes[farShape].bones != file.shapes[*near.shape].bones) {
            throw std::runtime_error(fmt::format("\"{}\" and \"{}\" have different bones", near.name, far->name));
        }
        // Goes from the far node's space to the common parent's, then to the near node's. With the
        // near node at x = 2 and the far one at x = 5, the vertices shift by 3. Skinned vertices
        // are placed by their bones, so they stay.
        if (data.bindPoses.empty()) Move(data, Inverse(MatrixOf(near.placement)) * MatrixOf(far->placement));
        meshes[farShape]->SetName(far->name);
        meshes[*near.shape]->far = Mesh::Create(std::move(data));
    }

    // Sorts the sub-meshes into the slots of the near version, which gains the materials that it lacks.
    static void MatchMaterials(MeshData& data, const std::vector<int>& own, std::vector<int>& slots) {
        // `own` has one material for each part. With slots 4, 7 and own materials 7, 9, the slots
        // become 4, 7, 9 and the sub-meshes are an empty one, the first part and the second. Parts
        // with the same material are joined.
        const std::vector<std::vector<int>> parts = std::exchange(data.subMeshes, {});
        for (std::size_t part = 0; part < parts.size(); ++part) {
            const std::size_t slot = std::ranges::find(slots, own[part]) - slots.begin();
            if (slot == slots.size()) slots.push_back(own[part]);
            // Done for each part because the slots may just have grown. Slots that the far version
            // does not use become empty sub-meshes.
            data.subMeshes.resize(slots.size());
            data.subMeshes[slot].insert(data.subMeshes[slot].end(), parts[part].begin(), parts[part].end());
        }
    }

    static void Move(MeshData& data, const Matrix4& matrix) {
        if (matrix == Matrix4()) return;
        for (Vector3& vertex : data.vertices) vertex = MultiplyPoint(matrix, vertex);
        for (Vector3& normal : data.normals) normal = Normalized(MultiplyVector(matrix, normal));
    }

    Handle<SceneObject> MakeObject(const Gltf::Node& node, Handle<SceneObject> root) const {
        // Nodes without a parent go under the template's root.
        const Handle<SceneObject> object = SceneObject::Create(node.name, node.parent ? objects[*node.parent] : root);
        Transform& transform = object->GetTransform();
        transform.SetLocalPosition(node.placement.position);
        transform.SetLocalRotation(node.placement.rotation);
        transform.SetLocalScale(node.placement.scale);
        return object;
    }

    void AddRenderer(const Gltf::Node& node, SceneObject& object) const {
        if (!node.shape) return;
        const Gltf::Shape& shape = file.shapes[*node.shape];
        const Handle<Mesh> mesh = meshes[*node.shape];
        // A mesh that several nodes share is named after the first of them.
        if (mesh->Name().empty()) mesh->SetName(node.name);

        std::vector<Handle<Material>> slots;
        // In the order of the sub-meshes, with any materials that the far version added at the
        // end.
        for (const int material : shape.materials) slots.push_back(materials[material]);
        if (shape.bones.empty()) {
            object.AddComponent<MeshHolder>()->SetSharedMesh(mesh);
            return object.AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(slots));
        }
        std::vector<Handle<Transform>> bones;
        // The file gives bones as node numbers, in the order of the mesh's bind poses, and this
        // order must be kept.
        for (const int bone : shape.bones) bones.emplace_back(objects[bone]->GetTransform());
        const Handle<SkinnedMeshRenderer> renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetBones(std::move(bones));
        renderer->SetSharedMaterials(std::move(slots));
    }

    Gltf::File file;
    std::vector<Handle<Texture>> textures;
    std::vector<Handle<Material>> materials;
    std::vector<Handle<Mesh>> meshes;
    std::vector<Handle<SceneObject>> objects;
};

}  // namespace

std::vector<Handle<Object>> BuildModel(Gltf::File file, const std::string& name) {
    return ModelBuilder(std::move(file)).Build(name);
}

}  // namespace Engine
