#pragma once

#include "engine/render/draw.hpp"
#include "engine/render/solid.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"

namespace Engine {

// Throws a picture along its forward axis onto the solid things that face it. Turned to look down and left as it is,
// it makes a soft round shadow.
class Projector : public Component {
public:
    static void Describe(Type<Projector>& type);

    // Around the space that it reaches.
    Bounds GetBounds() const;
    void AddDraws(std::span<const Solid> solids, LayerMask layers, std::vector<Draw>& draws);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Destroy(patch); }

    Color color{0.24f, 0.14f, 0.2f, 0.36f};
    Handle<Texture> texture;
    // Half the picture's height, and its width over its height.
    float size = 0.5f;
    float aspect = 1;
    // The picture fades over the last quarter of the way.
    float far = 2;
    LayerMask ignoreLayers;

private:
    Matrix4 WorldToPicture() const;
    void CutPatch();

    // The receivers' surface inside `region`. The region is roomier than it need be, so that the patch lasts while the
    // projector sways or strolls.
    Handle<Mesh> patch;
    Bounds region;
    Vector3 direction;
    std::vector<Solid> receivers;
    PropertyBlock properties;
};

}  // namespace Engine
