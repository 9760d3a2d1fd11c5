#pragma once

#include <span>
#include <vector>

#include "engine/ui/mesh_builder.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace Engine {

// Changes the mesh of the graphic on its object each time that is built. Enabled effects run in component order.
class MeshEffect : public UIBehaviour {
public:
    static void Describe(Type<MeshEffect>& type);

    virtual void ModifyMesh(MeshBuilder& mesh) = 0;

    void OnFieldsSet() override { RequestRebuild(); }
    void OnEnable() override { RequestRebuild(); }
    void OnDisable() override { RequestRebuild(); }

protected:
    void RequestRebuild() const;
};

// A moved copy of the graphic, in one colour, beneath it.
class Shadow : public MeshEffect {
public:
    static void Describe(Type<Shadow>& type);

    Vector2 EffectDistance() const { return effectDistance; }
    // At most 600 each way.
    void SetEffectDistance(Vector2 value);

    void ModifyMesh(MeshBuilder& mesh) override;

protected:
    // Makes the mesh a triangle stream: one copy for each offset, and then the mesh itself. With the graphic's alpha in
    // use, the alpha of the copies is raised to the power `alphaExponent`.
    void AddCopies(MeshBuilder& mesh, std::span<const Vector2> offsets, float alphaExponent = 1);

private:
    Color32 CopyColor(std::uint8_t graphicAlpha, float alphaExponent) const;

    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    std::vector<UIVertex> stream;
};

// Copies all the way round, as far out as the effect distance.
class Outline : public Shadow {
public:
    void ModifyMesh(MeshBuilder& mesh) override;
};

}  // namespace Engine
