/*
 * Keeps the one graphics device of the process, answers questions about the machine, and makes and
 * deletes OpenGL objects on demand. The device publishes itself in `current`, which the SystemInfo
 * functions and DeviceObject consult. Each device takes a new serial, and an object remembers the
 * serial it was made under. Once the two differ the object counts as missing, so its old name is
 * neither used nor deleted, and the next use makes it anew.
 */
#include "engine/render/graphics_device.hpp"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace Engine {
namespace {

constexpr int AssumedGraphicsMemory = 1024;

GraphicsDevice* current = nullptr;
// Raised before it is taken, so the first device gets 1 and 0 is left to mean "made by no device"
// in DeviceObject.
unsigned lastSerial = 0;

bool IsSoftwareRenderer() {
    const std::string name = SystemInfo::GraphicsDeviceName();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != std::string::npos; });
}

}  // namespace

class GraphicsDevice::OffscreenContext {
public:
    OffscreenContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        // A display or binding that failed leaves the context null, so this one test covers those
        // failures too. No surface is bound, so drawing has to go into framebuffer objects.
        if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
            throw std::runtime_error("No offscreen OpenGL ES 3.0 context is available");
    }

    // The display stays initialised: it is one for the whole process, and terminating it unloads the driver.
    ~OffscreenContext() {
        // A context that is still current would only be marked for deletion, so it is let go
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

private:
    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
};

GraphicsDevice::GraphicsDevice(Surface surface) : serial(++lastSerial) {
    if (current) throw std::logic_error("There is a graphics device already");
    // Comes before every OpenGL call below, which needs a current context. If it throws, `current`
    // is still null and another device can be tried.
    if (surface == Surface::Offscreen) context = std::make_unique<OffscreenContext>();
    current = this;
    // Needs `current` to be set: without it the renderer's name reads "None" and matches no
    // software renderer.
    isSoftware = IsSoftwareRenderer();
    // Rows of uploaded pixels follow each other without padding. With the default of 4, a row of 9
    // bytes would be read as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
}

// Members are destroyed after this body, so `current` is already null when the offscreen context
// goes.
GraphicsDevice::~GraphicsDevice() { current = nullptr; }

GraphicsDevice* GraphicsDevice::Current() { return current; }

bool GraphicsDevice::HasExtension(const char* name) const {
    return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name);
}

void GraphicsDevice::Finish() const { glFinish(); }

std::string SystemInfo::GraphicsDeviceName() {
    return current ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "None";
}

int SystemInfo::GraphicsShaderLevel() { return 35; }

int SystemInfo::GraphicsMemorySize() { return !current || current->IsSoftware() ? 0 : AssumedGraphicsMemory; }

int SystemInfo::GraphicsPixelFillrate() { return -1; }

// The standard library returns 0 when it cannot tell.
int SystemInfo::ProcessorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

bool SystemInfo::SupportsRenderTextures() { return true; }

bool DeviceObject::Exists() const { return current && device == current->Serial(); }

// Gives no sign that the object is new and therefore empty, so a caller that has to fill it must
// ask Exists first.
unsigned DeviceObject::Name() {
    if (Exists()) return name;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    device = current->Serial();
    return name;
}

void DeviceObject::Release() {
    if (!Exists()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
    // Makes a second Release, such as the destructor's, do nothing, while Name can still make a
    // new object.
    device = 0;
}

}  // namespace Engine
