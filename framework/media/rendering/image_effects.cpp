/*
 * Both effects copy the image into a smaller temporary texture and back to full size, and differ
 * in divisor and filter: point sampling leaves hard blocks, bilinear a soft blur.
 */
#include "framework/media/rendering/image_effects.hpp"

#include "engine/core/type.hpp"
#include "engine/render/temporary_texture.hpp"

namespace Kavo::Rendering {
namespace {

using Engine::RenderTexture;

void ShrinkAndEnlarge(RenderTexture& source, RenderTexture& destination, int divisor, Engine::FilterMode filter) {
    // The sizes use whole-number division: 1920 by 1080 with a divisor of 4 gives 480 by 270.
    const Engine::TemporaryTexture small({source.Width() / divisor, source.Height() / divisor}, filter);
    Engine::CopyTexture(source, *small);
    Engine::CopyTexture(*small, destination);
}

}  // namespace

void PixelationImageEffect::Describe(Engine::Type<PixelationImageEffect>& type) {
    type.Base<ImageEffect>().Field("strength", &PixelationImageEffect::strength);
}

void PixelationImageEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    // Raised to at least 1, since a strength of 0 would divide by zero.
    ShrinkAndEnlarge(source, destination, std::max(strength, 1), Engine::FilterMode::Point);
}

void BlurImageEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    ShrinkAndEnlarge(source, destination, 2, Engine::FilterMode::Bilinear);
}

}  // namespace Kavo::Rendering
