#pragma once

#include "engine/core/multicast.hpp"
#include "engine/render/draw.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class Camera;

// A component that cameras draw, with one material for each sub-mesh.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    // Editing these changes every renderer that uses them. Setting them drops the renderer's own.
    const std::vector<Handle<Material>>& SharedMaterials() const { return sharedMaterials; }
    void SetSharedMaterials(std::vector<Handle<Material>> materials);
    Handle<Material> SharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void SetSharedMaterial(Handle<Material> material);

    // Its own: copies of the shared ones, made when they are first asked for and destroyed with the renderer.
    const std::vector<Handle<Material>>& Materials();
    void SetMaterials(std::vector<Handle<Material>> materials);
    Handle<Material> GetMaterial() { return Materials().empty() ? nullptr : Materials()[0]; }
    void SetMaterial(Handle<Material> material);

    // These order the things that blend. See RenderSettings::sortingLayers.
    void SetSortingLayerName(std::string name) { sortingLayer = std::move(name); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // In the world.
    virtual Bounds GetBounds() const = 0;
    // Whether it lies in the view of an enabled camera.
    bool IsVisible() const;

    // Appends what it draws in this view.
    virtual void AddDraws(const View& view, std::vector<Draw>& draws) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Only a MeshRenderer casts the sun's shadow, and only while it keeps still; what moves takes a Projector.
    bool castShadows = true;
    bool receiveShadows = true;
    // A camera that sees it is about to draw.
    Multicast<Camera&> onWillRender;

protected:
    // Null for a slot that is empty or not there.
    const Material* MaterialInUse(int slot) const;
    // Appends the sub-meshes of `mesh`, or of its far version when the bounds are small in the view.
    void AddMeshDraws(Mesh& mesh, std::span<const MatrixRows> bones, const View& view, std::vector<Draw>& draws) const;
    SortKey SortKeyAt(float depth) const;

private:
    void DestroyUnusedCopies();

    std::vector<Handle<Material>> sharedMaterials;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    std::optional<std::vector<Handle<Material>>> ownMaterials;
    std::vector<Handle<Material>> copies;
};

}  // namespace Engine
