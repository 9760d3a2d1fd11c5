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

ScreenState& State() { return Service<ScreenState>(); }

}  // namespace

int Screen::Width() { return State().size.x; }
int Screen::Height() { return State().size.y; }
Vector2 Screen::Size() { return State().size; }
void Screen::SetSize(int width, int height) { State().size = {std::max(width, 1), std::max(height, 1)}; }

float Screen::Dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = std::isfinite(dpi) && dpi > 0 ? dpi : UsualDpi; }

Resolution Screen::CurrentResolution() { return State().resolution; }
void Screen::SetCurrentResolution(Resolution resolution) { State().resolution = resolution; }

int Screen::TargetFrameRate() { return State().targetFrameRate; }
void Screen::SetTargetFrameRate(int rate) { State().targetFrameRate = rate; }

}  // namespace Engine
