/*
 * Copies a texture over a render texture by stamping it through a material, with "Hidden/Copy"
 * standing in when none is given.
 */
#include "engine/render/image_effect.hpp"

#include "engine/core/type.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/pipeline.hpp"

namespace Engine {

void ImageEffect::Describe(Type<ImageEffect>& type) { type.Base<Component>().Requires<Camera>(); }

void CopyTexture(Texture& source, RenderTexture& destination, Handle<Material> material) {
    CopyTexture(source, destination, *(material ? material : Material::Plain("Hidden/Copy")), {});
}

void CopyTexture(Texture& source, RenderTexture& destination, const Material& material, std::span<const Vector2> taps) {
    PropertyBlock properties;
    // A first tap of (0.5, -0.5) becomes "_Tap0" = (0.5, -0.5, 0, 0). The values go into a
    // separate block, so the material stays unchanged.
    for (std::size_t i = 0; i < taps.size(); ++i) properties.SetVector(fmt::format("_Tap{}", i), {taps[i], 0, 0});
    destination.DrawInto([&](const RenderTarget& target) {
        target.Bind();
        Service<Pipeline>().Stamp(source, material, &properties);
    });
}

}  // namespace Engine
