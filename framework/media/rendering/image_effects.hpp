/*
 * Declares two full-screen passes that receive a source and a destination picture; the pixelating
 * one also describes itself to the type system, while the blurring one has no settings.
 */
#pragma once

#include "engine/render/image_effect.hpp"

namespace Kavo::Rendering {

class PixelationImageEffect final : public Engine::ImageEffect {
public:
    static void Describe(Engine::Type<PixelationImageEffect>& type);

    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

    // The side of a block, in pixels.
    int strength = 1;
};

class BlurImageEffect final : public Engine::ImageEffect {
public:
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;
};

}  // namespace Kavo::Rendering
