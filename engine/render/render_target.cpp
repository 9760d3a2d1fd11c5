/*
 * Binds, reads and copies framebuffers, and keeps the storage that a FrameBuffer draws to. These
 * calls leave their framebuffers bound, so code that draws afterwards has to bind its own target
 * first.
 */
#include "engine/render/render_target.hpp"

#include <GLES3/gl3.h>

namespace Engine {

void RenderTarget::Bind(const Rect& pixels) const {
    const glm::ivec4 box(Math::ToInt(pixels.x), Math::ToInt(pixels.y), Math::ToInt(pixels.width),
                         Math::ToInt(pixels.height));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(box[0], box[1], box[2], box[3]);
    // The viewport does not limit glClear, but the scissor box does.
    glScissor(box[0], box[1], box[2], box[3]);
    glEnable(GL_SCISSOR_TEST);
}

Picture RenderTarget::ReadPixels() const {
    Picture picture(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void RenderTarget::CopyTo(const RenderTarget& other, const Rect& pixels) const {
    const int x = Math::ToInt(pixels.x), y = Math::ToInt(pixels.y);
    other.Bind();
    // Bind sets the framebuffer for reading as well as for drawing, so the source has to come
    // after it. Bind also opens the scissor box to the whole of the other target, which would
    // otherwise clip the copy.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // The size comes from the other target, so nothing is scaled: from (10, 20) onto 64 by 32, the
    // source ends at (74, 52).
    glBlitFramebuffer(x, y, x + other.width, y + other.height, 0, 0, other.width, other.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

RenderTarget FrameBuffer::Prepare(int width, int height, int samples) {
    // The shape has no meaning until the first call has set it, so Exists is asked first.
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
    // Asking for 8 samples where the device has at most 4 gives 4.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

}  // namespace Engine
