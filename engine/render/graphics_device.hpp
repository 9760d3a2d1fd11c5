#pragma once

#include <memory>
#include <string>

namespace Engine {

// While one exists the engine draws; without one everything works the same and nothing is drawn.
class GraphicsDevice {
public:
    enum class Surface {
        Window,     // Draws with the OpenGL ES 3.0 context that is current, which needs a depth buffer.
        Offscreen,  // Makes a context of its own, and throws when the machine has none to offer.
    };

    explicit GraphicsDevice(Surface surface);
    ~GraphicsDevice();

    static GraphicsDevice* Current();

    bool IsOffscreen() const { return context != nullptr; }
    // Whether the processor does the drawing.
    bool IsSoftware() const { return isSoftware; }
    // Tells this device from the ones before it, whose objects went with them. Never 0.
    unsigned Serial() const { return serial; }
    // By any part of its name.
    bool HasExtension(const char* name) const;
    // Waits until everything that was asked for has been drawn.
    void Finish() const;

private:
    class OffscreenContext;

    std::unique_ptr<OffscreenContext> context;
    unsigned serial;
    bool isSoftware = false;
};

// What the machine can do, for choosing a quality level.
namespace SystemInfo {

std::string GraphicsDeviceName();
// Ten times the shader model.
int GraphicsShaderLevel();
// In megabytes. OpenGL ES does not tell, so this is 0 where the processor draws and an assumption elsewhere.
int GraphicsMemorySize();
// In megapixels a second; negative because OpenGL ES does not tell.
int GraphicsPixelFillrate();
int ProcessorCount();
bool SupportsRenderTextures();

}  // namespace SystemInfo

// Owns one object of the graphics device. It is made on first use, and counts as missing once its device has gone.
class DeviceObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit DeviceObject(Kind kind) : kind(kind) {}
    DeviceObject(const DeviceObject&) = delete;
    DeviceObject& operator=(const DeviceObject&) = delete;
    ~DeviceObject() { Release(); }

    bool Exists() const;
    // Needs a device.
    unsigned Name();
    void Release();

private:
    Kind kind;
    unsigned name = 0;
    unsigned device = 0;
};

}  // namespace Engine
