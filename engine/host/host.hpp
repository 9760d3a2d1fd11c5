#pragma once

#include "engine/host/frame_pacer.hpp"
#include "engine/host/input_devices.hpp"
#include "engine/host/window.hpp"

namespace Engine {

class Application;

// Runs an application in a window, which it shows. Make it before anything loads, so that the first scene sees the true
// screen.
class Host {
public:
    Host(Window& window, Application& application);

    // Until the window is closed, the process is asked to end, or the application asks to quit.
    void Run();
    // Takes in what has happened and runs one frame. While minimised it only waits for news.
    void RunFrame();

private:
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(int event);
    void MeasureScreen();

    Window& window;
    Application& application;
    InputDevices devices;
    FramePacer pacer;
    std::optional<FramePacer::Clock::time_point> lastFrame;
};

}  // namespace Engine
