#include "engine/host/window.hpp"

#include <SDL.h>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int UsualRefreshRate = 60;

// Left to choose, SDL settles for a window that nobody can see. SDL_VIDEODRIVER still overrides this.
void AllowOnlyVisibleDrivers() {
#ifdef __LINUX__
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11,kmsdrm");
#endif
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw HostError(fmt::format("Cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, options.minimumWidth, options.minimumHeight);
    return window;
}

}  // namespace

Window::Video::Video() {
    AllowOnlyVisibleDrivers();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw HostError(fmt::format("There is no display to open a window on ({}).", reason));
    }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const WindowOptions& options)
    : window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) throw HostError(fmt::format("This display cannot draw OpenGL ES 3.0: {}", SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
    device.emplace(GraphicsDevice::Surface::Window);
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

void Window::Minimize() { SDL_MinimizeWindow(window.get()); }

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

Vector2 Window::ToScreenPoint(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return Vector2(x, size.y - 1 - y) * (Vector2(PixelSize()) / Vector2(glm::max(size, 1)));
}

float Window::Dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr);
    return dpi;
}

Resolution Window::DisplayResolution() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate};
}

}  // namespace Engine
