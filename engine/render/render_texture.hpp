#pragma once

#include <functional>

#include "engine/render/render_target.hpp"
#include "engine/render/texture.hpp"

namespace Engine {

enum class RenderTextureFormat {
    Default,  // A byte for each of four channels.
    RGB565,
    Float,  // Four channels of any value and sign: 32 bits each, or 16 where the device has no more.
};

struct RenderTextureShape {
    // Each counts as at least 1.
    int width = 256;
    int height = 256;
    // 0, 16 or 24.
    int depthBits = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
    // Six faces, each `width` both ways.
    bool cube = false;
    bool mipmaps = false;

    bool operator==(const RenderTextureShape&) const = default;
};

// A texture that a camera draws into. Without a graphics device it stays blank.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    static Handle<RenderTexture> Create(const RenderTextureShape& shape);
    static Handle<RenderTexture> Create(int width, int height, int depthBits = 24) {
        return Create({width, height, depthBits});
    }

    RenderTextureShape Shape() const { return {wantedWidth, wantedHeight, depthBits, format, isCube, hasMipmaps}; }
    // Of a cube, the first face.
    Picture ReadPixels() override;

    // Hands `draw` the target and renews the mipmaps afterwards. Meanwhile shaders read white in the texture's place.
    // Does nothing without a graphics device.
    void DrawInto(const std::function<void(const RenderTarget&)>& draw, int face = 0);
    // Needs a graphics device.
    RenderTarget Target(int face = 0);

private:
    void OnEnable() override { Resize(wantedWidth, isCube ? wantedWidth : wantedHeight); }
    void Upload() override;
    int FirstLevel() const override { return 0; }
    void BindAside();

    int wantedWidth = 256;
    int wantedHeight = 256;
    int depthBits = 24;
    RenderTextureFormat format = RenderTextureFormat::Default;
    DeviceObject framebuffer{DeviceObject::Kind::Framebuffer};
    DeviceObject depth{DeviceObject::Kind::Renderbuffer};
};

}  // namespace Engine
