/*
 * Opens the game's window through SDL, gives it an OpenGL ES 3.0 context and fits it to the
 * screen. Members are built in order: video starts SDL, OpenWindow makes a hidden window, then
 * come the context and the device. Destruction runs backwards, so SDL_Quit comes after the window
 * is gone. Show reveals the window and fits it a second time, because its frame may not exist
 * before that; PlaceWindow does the arithmetic for both fittings.
 */
#include "engine/host/window.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/notices.hpp"

namespace Engine {
namespace {

constexpr int UsualRefreshRate = 60;

// Left to choose, SDL settles for a window that nobody can see. SDL_VIDEODRIVER still overrides this.
void AllowOnlyVisibleDrivers() {
#ifdef __LINUX__
    // SDL tries the listed drivers from left to right, so X11 comes first even in a Wayland
    // session.
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11,kmsdrm");
#endif
}

ScreenArea UsableArea(int display) {
    SDL_Rect bounds{};
    // A failed display lookup gives a negative index, which becomes display 0. If the bounds are
    // unknown too, 16384 pixels a side leave a usual preferred size unreduced.
    if (SDL_GetDisplayUsableBounds(std::max(display, 0), &bounds) != 0) return {{}, {1 << 14, 1 << 14}};
    return {{bounds.x, bounds.y}, {bounds.w, bounds.h}};
}

// An X window manager frames a window a moment after it is shown. Without one there is no frame to wait for.
WindowFrame AwaitFrame(SDL_Window& window) {
    constexpr int LongestWaitMilliseconds = 500;
    constexpr int GlanceMilliseconds = 10;
    const bool isFramedLater = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    WindowFrame frame;
    for (int waited = 0;; waited += GlanceMilliseconds) {
        SDL_GetWindowBordersSize(&window, &frame.top, &frame.left, &frame.bottom, &frame.right);
        // A top border is the sign that the frame has arrived. An X11 window that gets none costs
        // the full 500 ms; other drivers return on the first pass.
        if (!isFramedLater || frame.top > 0 || waited >= LongestWaitMilliseconds) return frame;
        // SDL learns of the new frame from X events, so they must be pumped between two readings.
        SDL_PumpEvents();
        SDL_Delay(GlanceMilliseconds);
    }
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // A hidden window has no frame to measure yet, so this size allows for none; FitToScreen
    // corrects it later.
    const glm::ivec2 size = PlaceWindow(UsableArea(0), {}, {options.width, options.height}).size;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) throw HostError(fmt::format("Cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, options.minimumWidth, options.minimumHeight);
    return window;
}

}  // namespace

ScreenArea PlaceWindow(const ScreenArea& usable, const WindowFrame& frame, glm::ivec2 preferred) {
    const glm::ivec2 room =
        glm::max(usable.size - glm::ivec2(frame.left + frame.right, frame.top + frame.bottom), glm::ivec2(1));
    const bool isUpright = usable.size.y > usable.size.x;
    // Swaps the sides when the orientations differ: 1280x720 becomes 720x1280 on a 1080x1920 area.
    // A square counts as not upright.
    glm::ivec2 size = glm::max(
        isUpright == (preferred.y > preferred.x) ? preferred : glm::ivec2(preferred.y, preferred.x), glm::ivec2(1));
    // In whole pixels, rounded down, so that it never overhangs.
    if (room.x * size.y < room.y * size.x) {
        // The width is the tighter limit. 1280x720 in a room of 1000x900 gives 1000 * 720 / 1280 =
        // 562 for the height.
        size = {std::min(size.x, room.x), std::min(size.x, room.x) * size.y / size.x};
    } else {
        size = {std::min(size.y, room.y) * size.x / size.y, std::min(size.y, room.y)};
    }
    // Rounding down can reach 0 for a very flat shape: 2000x1 in a room 100 wide gives a height of
    // 100 * 1 / 2000 = 0.
    size = glm::max(size, glm::ivec2(1));
    return {usable.position + glm::ivec2(frame.left, frame.top) + (room - size) / 2, size};
}

Window::Video::Video() {
    AllowOnlyVisibleDrivers();
    // Without these two hints SDL would also report a finger as a mouse and the mouse as a finger,
    // and one press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // Copied before SDL_Quit, because SDL owns the buffer behind the message. The destructor
        // does not run after a throwing constructor, so SDL is shut down here.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw HostError(fmt::format("There is no display to open a window on ({}).", reason));
    }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const WindowOptions& options)
    : preferred(options.width, options.height),
      window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) {
        // The driver's own words go to the log, while the player gets the notice below.
        Log::Error(fmt::format("This display cannot draw OpenGL ES 3.0: {}", SDL_GetError()));
        throw PlayerError(
            {"This screen cannot draw the game: it needs OpenGL ES 3.0, which the graphics driver does not "
             "offer. A grown-up can update the driver.",
             "Dieser Bildschirm kann das Spiel nicht zeichnen: Es braucht OpenGL ES 3.0, das der "
             "Grafiktreiber nicht bietet. Ein Erwachsener kann den Treiber erneuern."});
    }
    SDL_GL_SetSwapInterval(1);
    device.emplace(GraphicsDevice::Surface::Window);
}

void Window::Show() {
    if (IsShown()) return;
    // The order matters: AwaitFrame waits for a frame that X11 adds after the window is shown.
    SDL_ShowWindow(window.get());
    FitToScreen();
}

bool Window::IsShown() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_SHOWN) != 0; }

void Window::FitToScreen() {
    const WindowFrame frame = AwaitFrame(*window);
    // Uses the display the window is on now, which need not be display 0, whose area OpenWindow
    // used.
    const ScreenArea place = PlaceWindow(UsableArea(SDL_GetWindowDisplayIndex(window.get())), frame, preferred);
    SDL_SetWindowSize(window.get(), place.size.x, place.size.y);
    SDL_SetWindowPosition(window.get(), place.position.x, place.position.y);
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
    // In an 800x600 window with 1600x1200 pixels, (10, 0) becomes (10, 599) and then (20, 1198).
    // The lower bound of 1 avoids dividing by zero.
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
    // SDL reports a rate of 0 when it does not know it.
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate};
}

}  // namespace Engine
