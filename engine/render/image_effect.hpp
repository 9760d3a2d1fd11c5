#pragma once

#include <span>

#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

// Reworks the picture of its object's camera, once that is finished. Several run in the order of the components.
class ImageEffect : public Component {
public:
    static void Describe(Type<ImageEffect>& type);

    // Must fill `destination`, which has the size of `source`.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

// Stretches `source` over all of `destination`: as it is, or as the "_MainTex" of a material.
// These two do nothing without a graphics device.
void CopyTexture(Texture& source, RenderTexture& destination, Handle<Material> material = {});
// Also gives the material "_Tap0", "_Tap1" and so on: where to sample, in texels of the source.
void CopyTexture(Texture& source, RenderTexture& destination, const Material& material, std::span<const Vector2> taps);

}  // namespace Engine
