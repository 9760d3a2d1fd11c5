#pragma once

#include "engine/render/graphics_device.hpp"

namespace Kavo::Platform {

struct DeviceFigures {
    int shaderLevel = Engine::SystemInfo::GraphicsShaderLevel();
    // In megabytes.
    int graphicsMemory = Engine::SystemInfo::GraphicsMemorySize();
    int processors = Engine::SystemInfo::ProcessorCount();
};

// In megapixels a second.
int EstimateFillRate(const DeviceFigures& device = {});
// The finest quality level at which that fill rate can keep up with the screen. Logs its reasoning.
int QualityLevelFor(int fillRate);

}  // namespace Kavo::Platform
