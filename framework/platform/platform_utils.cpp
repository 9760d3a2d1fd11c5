#include "framework/platform/platform_utils.hpp"

#include "engine/input/screen.hpp"

namespace Kavo::Platform::PlatformUtils {

bool IsTablet() {
    constexpr float smallestTablet = 7;
    return Engine::Magnitude(Engine::Screen::Size()) / Engine::Screen::Dpi() >= smallestTablet;
}

}  // namespace Kavo::Platform::PlatformUtils
