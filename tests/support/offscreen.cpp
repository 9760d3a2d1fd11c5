/*
 * Fixes the screen size and suspends rendering for captures, and compares pixels for the tests.
 */
#include "tests/support/offscreen.hpp"

#include "engine/input/screen.hpp"
#include "engine/render/rendering.hpp"

namespace Testing {
namespace {

MATCHER_P2(IsNear, color, tolerance, "looks like " + Engine::ToHex(color)) {
    // The largest difference decides and alpha is ignored: with a tolerance of 4, a red of 100
    // accepts 96 to 104.
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <= tolerance;
}

}  // namespace

Offscreen::Offscreen(int width, int height) {
    Engine::Screen::SetSize(width, height);
    Engine::Rendering::SetSuspended(true);
}

Engine::Picture Offscreen::Capture() const { return Engine::Rendering::CaptureScreen(); }

testing::Matcher<Engine::Color32> LooksLike(Engine::Color32 color, int tolerance) { return IsNear(color, tolerance); }

}  // namespace Testing

void Engine::PrintTo(const Color32& color, std::ostream* stream) { *stream << ToHex(color); }
