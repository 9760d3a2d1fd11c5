#include "engine/render/render_target.hpp"

#include <GLES3/gl3.h>

namespace Engine {

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

Picture RenderTarget::ReadPixels() const {
    Picture picture(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

RenderTarget FrameBuffer::Prepare(int width, int height, int samples) {
    if (!framebuffer.Exists() || shape != glm::ivec3(width, height, samples)) {
        shape = {width, height, samples};
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        AttachRenderbuffer(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
        AttachRenderbuffer(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
    }
    return {framebuffer.Name(), width, height};
}

void AttachRenderbuffer(DeviceObject& renderbuffer, unsigned attachment, unsigned format, int width, int height,
                        int samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

}  // namespace Engine
