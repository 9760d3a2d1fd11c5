#pragma once

#include "engine/render/render_target.hpp"
#include "engine/render/texture.hpp"

namespace Engine {

// A texture that a camera draws into. Without a graphics device it stays blank.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    // At least 1 by 1. `depthBits` is 0, 16 or 24.
    static Handle<RenderTexture> Create(int width, int height, int depthBits = 24);

    Picture ReadPixels() override;
    // Needs a graphics device.
    RenderTarget Target();

private:
    void OnEnable() override { Resize(wantedWidth, wantedHeight); }
    void Upload() override;

    int wantedWidth = 256;
    int wantedHeight = 256;
    int depthBits = 24;
    DeviceObject framebuffer{DeviceObject::Kind::Framebuffer};
    DeviceObject depth{DeviceObject::Kind::Renderbuffer};
};

}  // namespace Engine
