#pragma once

#include "engine/ui/mesh_builder.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace Engine {

class Material;
class Texture;
class Tween;

// Something that a canvas draws in its object's rectangle and that pointers can hit. Children lie on top of their
// parent, and later siblings on top of earlier ones. By itself it is a rectangle of one colour.
class Graphic : public UIBehaviour {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value);
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // None stands for the plain interface material.
    Handle<Material> GetMaterial() const { return material; }
    void SetMaterial(Handle<Material> value) { material = value; }

    // A factor on the alpha that is apart from the colour, so that a fade and a tint do not disturb each other.
    float Fade() const { return fade; }
    void SetFade(float value) { fade = value; }
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // None draws as white.
    virtual Handle<Texture> MainTexture() const { return {}; }
    // Whether the canvas moves it onto whole pixels.
    virtual bool SnapsToPixels() const { return false; }

    void SetVerticesDirty() { isMeshDirty = true; }
    void SetLayoutDirty();
    void SetAllDirty();

    // Its mesh with all effects applied, built anew only if something that it depends on has changed.
    const MeshBuilder& UpdateMesh(float pixelsPerUnit = 1);
    const MeshBuilder& GetMesh() const { return mesh; }
    // Counts the times that the mesh was built.
    std::uint32_t MeshRevision() const { return meshRevision; }

    void OnFieldsSet() override { SetAllDirty(); }
    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

protected:
    // The builder is empty.
    virtual void PopulateMesh(MeshBuilder& builder);
    // The screen pixels to a unit of its canvas.
    float PixelsPerUnit() const { return meshBasis.pixelsPerUnit; }

private:
    struct MeshBasis {
        Rect rect;
        float pixelsPerUnit = 1;
        Handle<Texture> texture;

        bool operator==(const MeshBasis&) const = default;
    };

    void BuildMesh();

    Color color = Color::White;
    bool raycastTarget = true;
    Handle<Material> material;

    float fade = 1;
    Handle<Tween> fadeTween;
    MeshBuilder mesh;
    MeshBasis meshBasis;
    std::uint32_t meshRevision = 0;
    bool isMeshDirty = true;
};

}  // namespace Engine
