#include "engine/render/render_texture.hpp"

#include <GLES3/gl3.h>

#include "engine/core/type.hpp"

namespace Engine {

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Base<Texture>()
        .Field("width", &RenderTexture::wantedWidth)
        .Field("height", &RenderTexture::wantedHeight)
        .Field("depthBits", &RenderTexture::depthBits);
}

Handle<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    const Handle<RenderTexture> texture = CreateAsset<RenderTexture>();
    texture->wantedWidth = width;
    texture->wantedHeight = height;
    texture->depthBits = depthBits;
    texture->Resize(width, height);
    return texture;
}

Picture RenderTexture::ReadPixels() {
    return GraphicsDevice::Current() ? Target().ReadPixels() : Picture(Width(), Height());
}

RenderTarget RenderTexture::Target() {
    Bind();
    return {framebuffer.Name(), Width(), Height()};
}

// A material may be the first to bind it, in the middle of drawing somewhere else.
void RenderTexture::Upload() {
    GLint drawnTo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnTo);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Picture(Width(), Height()).Pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, deviceTexture.Name(), 0);
    if (depthBits > 0) {
        const GLenum format = depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
        AttachRenderbuffer(depth, GL_DEPTH_ATTACHMENT, format, Width(), Height());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawnTo);
}

}  // namespace Engine
