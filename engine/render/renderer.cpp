/*
 * Keeps the materials, visibility test and mesh draws that concrete renderers share. Two lists
 * stand behind the materials: the shared ones, and an optional list of the renderer's own, which
 * wins as soon as it exists. The first call of Materials() fills the own list with clones and
 * notes them in copies, so that the renderer knows which materials it must destroy. Enabling puts
 * a plain pointer in the Stage and disabling takes it out, and cameras and renderers find each
 * other through that Stage. AddMeshDraws picks a level of detail and turns each sub-mesh into one
 * Draw.
 */
#include "engine/render/renderer.hpp"

#include "engine/assets/content_reader.hpp"
#include "engine/core/application.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

// A mesh gives way to its far version when the whole of it, or one unit of it, covers less than this share of the
// picture's height.
constexpr float SmallMesh = 0.25f;
constexpr float SmallUnit = 0.085f;

// The size is the diagonal of the box. At a scale of 0.1 a diagonal of 2 covers 0.2 and is small,
// while one of 3 covers 0.3 and is not. At a scale of 0.08 even a huge mesh is small, because one
// unit of it is. A larger detailBias keeps the near version longer.
bool LooksSmall(const Bounds& bounds, const View& view) {
    const float scale = view.ScaleAt(bounds.center) * QualitySettings::Current().detailBias;
    return scale < SmallUnit || scale * Magnitude(bounds.Size()) < SmallMesh;
}

// Works on a copy, so the caller's list stays as it was. An empty list gains one slot, and slots
// after the first are kept.
std::vector<Handle<Material>> WithFirst(std::vector<Handle<Material>> materials, Handle<Material> first) {
    if (materials.empty()) materials.emplace_back();
    materials[0] = first;
    return materials;
}

// Goes through the setter, so this key replaces slot 0 alone and drops the renderer's own list.
void ReadMaterial(Renderer& renderer, const ContentNode& node, ContentReader& reader) {
    renderer.SetSharedMaterial(reader.Read<Handle<Material>>(node));
}

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Component>()
        .Field("materials", &Renderer::sharedMaterials)
        .Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows)
        .Key("material", &ReadMaterial);
}

// The own list must go before the copies are checked, since DestroyUnusedCopies compares with it
// while it exists. A copy that the caller has put into the new shared list is therefore kept.
void Renderer::SetSharedMaterials(std::vector<Handle<Material>> materials) {
    sharedMaterials = std::move(materials);
    ownMaterials.reset();
    DestroyUnusedCopies();
}

void Renderer::SetSharedMaterial(Handle<Material> material) {
    SetSharedMaterials(WithFirst(sharedMaterials, material));
}

// The reference holds until SetSharedMaterials next resets the list.
const std::vector<Handle<Material>>& Renderer::Materials() {
    if (ownMaterials) return *ownMaterials;
    ownMaterials.emplace();
    for (const Handle<Material>& shared : sharedMaterials) {
        // An empty slot stays in the list as null, so that slot numbers still match the
        // sub-meshes.
        ownMaterials->push_back(shared ? copies.emplace_back(CloneAsset(shared)) : nullptr);
    }
    return *ownMaterials;
}

// Materials given here are not entered in copies, so the renderer never destroys them. Earlier
// clones that the new list leaves out are destroyed at once.
void Renderer::SetMaterials(std::vector<Handle<Material>> materials) {
    ownMaterials = std::move(materials);
    DestroyUnusedCopies();
}

// Materials() clones every shared material first, so the other slots become the renderer's own as
// well.
void Renderer::SetMaterial(Handle<Material> material) { SetMaterials(WithFirst(Materials(), material)); }

void Renderer::DestroyUnusedCopies() {
    const std::vector<Handle<Material>>& used = ownMaterials ? *ownMaterials : sharedMaterials;
    std::erase_if(copies, [&](const Handle<Material>& copy) {
        const bool isUnused = std::ranges::find(used, copy) == used.end();
        if (isUnused) Destroy(copy);
        return isUnused;
    });
}

// The layer is tested before the box, which spares building a frustum for cameras that leave this
// layer out.
bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && std::ranges::any_of(Service<Stage>().cameras, [this](const Camera* camera) {
               return camera->CullingMask().Contains(GetSceneObject().Layer()) &&
                      Frustum(camera->GetView().ViewProjection()).Touches(GetBounds());
           });
}

void Renderer::OnEnable() { Service<Stage>().renderers.push_back(this); }

void Renderer::OnDisable() { std::erase(Service<Stage>().renderers, this); }

// Only the clones are destroyed. Shared materials, and those passed to SetMaterials, may still
// serve others.
void Renderer::OnDestroy() {
    for (const Handle<Material>& copy : copies) Destroy(copy);
}

const Material* Renderer::MaterialInUse(int slot) const {
    const std::vector<Handle<Material>>& materials = ownMaterials ? *ownMaterials : sharedMaterials;
    return slot < std::ssize(materials) ? materials[slot].Get() : nullptr;
}

void Renderer::AddMeshDraws(Mesh& mesh, std::span<const MatrixRows> bones, const View& view,
                            std::vector<Draw>& draws) const {
    const Bounds bounds = GetBounds();
    // The far version brings its own number of sub-meshes, but they use the same slots.
    Mesh& drawn = mesh.far && LooksSmall(bounds, view) ? *mesh.far : mesh;
    for (int subMesh = 0; subMesh < drawn.SubMeshCount(); ++subMesh) {
        const Material* material = MaterialInUse(subMesh);
        // A sub-mesh without a material is still drawn, with the plain one: a mesh of three
        // sub-meshes and one material draws sub-meshes 1 and 2 that way. All of them get the same
        // sort key, since the depth is that of the whole box's centre.
        draws.push_back({.mesh = &drawn,
                         .subMesh = subMesh,
                         .material = material ? material : Material::Plain("Lit").Get(),
                         .placement = GetTransform().LocalToWorld(),
                         .bones = bones,
                         .receivesShadows = receiveShadows,
                         .isSmall = &drawn != &mesh,
                         .sortKey = SortKeyAt(view.DepthOf(bounds.center))});
    }
}

SortKey Renderer::SortKeyAt(float depth) const {
    return {RenderSettings::Current().RankOf(sortingLayer), sortingOrder, depth};
}

}  // namespace Engine
