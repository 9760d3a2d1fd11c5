#pragma once

#include "engine/math/rect.hpp"
#include "engine/render/graphics_device.hpp"
#include "engine/render/picture.hpp"

namespace Engine {

// Somewhere to draw. It owns nothing, and all that it does needs a graphics device.
struct RenderTarget {
    // 0 is the window.
    unsigned framebuffer = 0;
    int width = 1;
    int height = 1;

    Rect AllPixels() const { return Rect::FromPositionSize({}, {width, height}); }
    // Further drawing and clearing go to these pixels of it, or to all.
    void Bind(const Rect& pixels) const;
    void Bind() const { Bind(AllPixels()); }
    Picture ReadPixels() const;
    // Onto a target of the same size, averaging the samples of each pixel.
    void CopyTo(const RenderTarget& other) const { CopyTo(other, AllPixels()); }
    // Onto a target of the size of these pixels. Only the whole can be taken from a target with several samples.
    void CopyTo(const RenderTarget& other, const Rect& pixels) const;
};

// Colour and depth that can be drawn to and copied, but not read by a shader.
class FrameBuffer {
public:
    // What it holds is lost when the size or the number of samples differs from the last call's.
    RenderTarget Prepare(int width, int height, int samples = 0);

private:
    DeviceObject framebuffer{DeviceObject::Kind::Framebuffer};
    DeviceObject color{DeviceObject::Kind::Renderbuffer};
    DeviceObject depth{DeviceObject::Kind::Renderbuffer};
    glm::ivec3 shape;
};

// Gives the bound framebuffer a renderbuffer in one of OpenGL's formats.
void AttachRenderbuffer(DeviceObject& renderbuffer, unsigned attachment, unsigned format, int width, int height,
                        int samples = 0);

}  // namespace Engine
