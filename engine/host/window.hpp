#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/input/screen.hpp"
#include "engine/render/graphics_device.hpp"

struct SDL_Window;

namespace Engine {

// Its text is one line that a player can act on.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    // The size it opens at where that fits; turned upright on an upright screen.
    int width = 1280;
    int height = 720;
    int minimumWidth = 480;
    int minimumHeight = 270;
};

struct ScreenArea {
    glm::ivec2 position;
    glm::ivec2 size;
};

// What the window manager draws around a window.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The inside of a window of the preferred shape, centred in the usable area with its frame, and as large as the
// preferred size or the area allows. It stands upright when the area does.
ScreenArea PlaceWindow(const ScreenArea& usable, const WindowFrame& frame, glm::ivec2 preferred);

// A resizable window that the renderer draws into. Make it before the application, so that it outlasts it. It stays
// hidden until it is shown, so that a game that stops as it starts shows nothing.
class Window {
public:
    // Throws HostError when there is no display, and a PlayerError when it cannot draw the game.
    explicit Window(const WindowOptions& options);

    // And fits it to the screen.
    void Show();
    bool IsShown() const;
    void Present();
    void Minimize();

    glm::ivec2 PixelSize() const;
    // From the window system's units and top left origin to pixels from the bottom left.
    Vector2 ToScreenPoint(int x, int y) const;
    // 0 when the display does not know.
    float Dpi() const;
    Resolution DisplayResolution() const;

private:
    // Once the window manager has framed the window, so that the whole of it fits the screen.
    void FitToScreen();

    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    } video;
    glm::ivec2 preferred;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::optional<GraphicsDevice> device;
};

}  // namespace Engine
