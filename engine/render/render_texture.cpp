/*
 * Gives a texture a framebuffer, so that it can be drawn into and then sampled. The wanted shape
 * is turned into a size by OnEnable, and Upload makes the storage and the attachments for it.
 * DrawInto marks the texture as being drawn, hands out its target and then renews the mipmaps.
 * Work on the texture itself goes through BindAside, which leaves the shadow map's unit alone.
 */
#include "engine/render/render_texture.hpp"

#include <GLES3/gl3.h>

#include "engine/core/scope_exit.hpp"
#include "engine/core/type.hpp"
#include "engine/render/program.hpp"

namespace Engine {
namespace {

struct DeviceFormat {
    GLint storage;
    GLenum channels;
    GLenum type;
    std::size_t bytesPerPixel;
};

DeviceFormat DeviceFormatOf(RenderTextureFormat format) {
    if (format == RenderTextureFormat::Default) return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
    if (format == RenderTextureFormat::RGB565) return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
    const GraphicsDevice& device = *GraphicsDevice::Current();
    // Drawing into 32-bit floats and filtering them are separate extensions, and both are needed
    // here.
    const bool hasFullFloats = device.HasExtension("color_buffer_float") && device.HasExtension("texture_float_linear");
    // 16 bytes hold for either storage, because the data is handed over as four 32-bit floats and
    // the device converts them.
    return {hasFullFloats ? GL_RGBA32F : GL_RGBA16F, GL_RGBA, GL_FLOAT, 16};
}

}  // namespace

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Base<Texture>()
        .Field("width", &RenderTexture::wantedWidth)
        .Field("height", &RenderTexture::wantedHeight)
        .Field("depthBits", &RenderTexture::depthBits)
        .Field("format", &RenderTexture::format)
        .Field("cube", &RenderTexture::isCube)
        .Field("mipmaps", &RenderTexture::hasMipmaps);
}

Handle<RenderTexture> RenderTexture::Create(const RenderTextureShape& shape) {
    const Handle<RenderTexture> texture = CreateAsset<RenderTexture>();
    texture->wantedWidth = shape.width;
    texture->wantedHeight = shape.height;
    texture->depthBits = shape.depthBits;
    texture->format = shape.format;
    texture->isCube = shape.cube;
    texture->hasMipmaps = shape.mipmaps;
    // OnEnable takes the size from the fields, so it has to run after they are set.
    texture->OnEnable();
    return texture;
}

// By way of a buffer of bytes, since floats cannot be read as such.
Picture RenderTexture::ReadPixels() {
    if (!GraphicsDevice::Current()) return Picture(Width(), Height());
    FrameBuffer buffer;
    const RenderTarget bytes = buffer.Prepare(Width(), Height());
    // The target holds a byte for each channel, so float values below 0 or above 1 are clamped in
    // the copy.
    Target().CopyTo(bytes);
    return bytes.ReadPixels();
}

void RenderTexture::DrawInto(const std::function<void(const RenderTarget&)>& draw, int face) {
    if (!GraphicsDevice::Current()) return;
    // Putting back the earlier value, not false, keeps the mark up when one DrawInto runs inside
    // another on the same texture. It is put back even if draw throws.
    const ScopeExit restore([this, before = std::exchange(isBeingDrawn, true)] { isBeingDrawn = before; });
    draw(Target(face));
    if (!hasMipmaps) return;
    // Drawing may have bound other textures to this unit, so it is bound again before its mipmaps
    // are made.
    BindAside();
    glGenerateMipmap(BindingPoint());
}

RenderTarget RenderTexture::Target(int face) {
    BindAside();
    if (isCube) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        // The six faces share one framebuffer, so a cube's target is good only until Target is
        // called for another face.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, FacePoint(face), deviceTexture.Name(), 0);
    }
    return {framebuffer.Name(), Width(), Height()};
}

// The shadow map stays bound for a whole pass, in the middle of which this may be called.
void RenderTexture::BindAside() {
    // Program::Use gives its first picture this same unit, but binds it anew each time, so the
    // next Use puts it right.
    glActiveTexture(GL_TEXTURE0 + Program::ShadowMapUnit + 1);
    Bind();
}

// A material may be the first to bind it, in the middle of drawing somewhere else.
void RenderTexture::Upload() {
    const DeviceFormat kind = DeviceFormatOf(format);
    // Zeros, so that it does not show stray memory before the first drawing. At 256 by 256 the
    // default format takes 262144 bytes.
    const std::vector<std::uint8_t> blank(kind.bytesPerPixel * Width() * Height());
    for (int face = 0; face < (isCube ? CubeFaceCount : 1); ++face)
        glTexImage2D(FacePoint(face), 0, kind.storage, Width(), Height(), 0, kind.channels, kind.type, blank.data());
    if (hasMipmaps) glGenerateMipmap(BindingPoint());

    GLint drawnTo = 0;
    // Whatever was being drawn to is remembered and bound again at the end, or the rest of that
    // drawing would land in this texture.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnTo);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, FacePoint(0), deviceTexture.Name(), 0);
    if (depthBits > 0) {
        // 24 bits give the finer depth, and anything from 1 to 16 gives 16. With 0 there is no
        // depth buffer.
        const GLenum precision = depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
        AttachRenderbuffer(depth, GL_DEPTH_ATTACHMENT, precision, Width(), Height());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawnTo);
}

}  // namespace Engine
