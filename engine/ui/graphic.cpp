/*
 * Builds a graphic's mesh on demand and keeps it until something changes. Setters only mark it
 * dirty; UpdateMesh then has PopulateMesh fill it and the enabled effects alter it.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type.hpp"
#include "engine/render/material.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/mesh_effect.hpp"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<UIBehaviour>()
        .Requires<RectTransform>()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material);
}

void Graphic::SetColor(Color value) {
    if (Change(color, value)) SetVerticesDirty();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Two running fades would both write the same factor.
    if (fadeTween) fadeTween->Kill();
    if (duration <= 0) return SetFade(alpha);
    fadeTween =
        Tween::Start(this, duration, {.updateMode = ignoreTimeScale ? UpdateMode::Unscaled : UpdateMode::Update})
            .Add(Tweened::Property(this, &Graphic::Fade, &Graphic::SetFade, alpha));
}

void Graphic::SetLayoutDirty() { Layout::MarkForRebuild(GetSceneObject()); }

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

const MeshBuilder& Graphic::UpdateMesh(float pixelsPerUnit) {
    // Change must stand first: it has to store the new basis even when the mesh is dirty, as
    // PixelsPerUnit reads it during the build.
    if (Change(meshBasis, {GetRectTransform().GetRect(), pixelsPerUnit, MainTexture()}) || isMeshDirty) {
        if (!Guarded(this, [this] { BuildMesh(); })) mesh.Clear();
        // Cleared after a failed build too, so the mesh stays empty until the next change instead
        // of failing every frame.
        isMeshDirty = false;
        ++meshRevision;
    }
    return mesh;
}

void Graphic::BuildMesh() {
    mesh.Clear();
    PopulateMesh(mesh);
    for (const Handle<MeshEffect>& effect : GetSceneObject().GetComponents<MeshEffect>()) {
        if (effect->IsActiveAndEnabled()) effect->ModifyMesh(mesh);
    }
}

void Graphic::PopulateMesh(MeshBuilder& builder) { builder.AddQuad(GetRectTransform().GetRect(), {0, 0, 1, 1}, color); }

}  // namespace Engine
