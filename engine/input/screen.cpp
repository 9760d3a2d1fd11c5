/*
 * Stores what is known of the display in one ScreenState, which the static methods of Screen all
 * reach through Surface. The setters for size and density correct bad values, while those for
 * resolution and frame rate store what they get.
 */
#include "engine/input/screen.hpp"

#include "engine/core/application.hpp"

namespace Engine {
namespace {

constexpr float UsualDpi = 96;

struct ScreenState {
    glm::ivec2 size{1280, 720};
    float dpi = UsualDpi;
    Resolution resolution{1280, 720, 60};
    int targetFrameRate = -1;
};

ScreenState& Surface() { return Service<ScreenState>(); }

}  // namespace

int Screen::Width() { return Surface().size.x; }
int Screen::Height() { return Surface().size.y; }
Vector2 Screen::Size() { return Surface().size; }
// A minimised window may report 0 by 0; keeping 1 lets callers divide by either side.
void Screen::SetSize(int width, int height) { Surface().size = {std::max(width, 1), std::max(height, 1)}; }

float Screen::Dpi() { return Surface().dpi; }
// NaN, infinity, 0 and negative values all become 96.
void Screen::SetDpi(float dpi) { Surface().dpi = std::isfinite(dpi) && dpi > 0 ? dpi : UsualDpi; }

Resolution Screen::CurrentResolution() { return Surface().resolution; }
void Screen::SetCurrentResolution(Resolution resolution) { Surface().resolution = resolution; }

int Screen::TargetFrameRate() { return Surface().targetFrameRate; }
void Screen::SetTargetFrameRate(int rate) { Surface().targetFrameRate = rate; }

}  // namespace Engine
