#pragma once

#include <gmock/gmock.h>

#include "engine/render/graphics_device.hpp"
#include "engine/render/picture.hpp"

namespace Testing {

// Lets the running application draw, on a screen of this size that no window shows. Frames are drawn only when they
// are captured, so stepping stays fast.
class Offscreen {
public:
    explicit Offscreen(int width = 64, int height = 64);

    Engine::Picture Capture() const;

private:
    Engine::GraphicsDevice device{Engine::GraphicsDevice::Surface::Offscreen};
};

// Matches a pixel whose red, green and blue are each within `tolerance` (of 255) of the colour's.
testing::Matcher<Engine::Color32> LooksLike(Engine::Color32 color, int tolerance = 4);

}  // namespace Testing

namespace Engine {

void PrintTo(const Color32& color, std::ostream* stream);

}  // namespace Engine
