/*
 * Joins the SDL window to the application. The constructor provides the desktop's shell, opens the
 * audio device, shows the window and measures the screen; Run then repeats RunFrame until the
 * application is asked to quit. A frame drains SDL's events, steps the application by the time
 * since the last frame, presents the picture and sleeps until the pacer's next start. Each event
 * goes to the input devices first and then, if it concerns the window or the process, changes the
 * application's state, which RunFrame reads back.
 */
#include "engine/host/host.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <thread>

#include "engine/audio/audio_device.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/host/device.hpp"
#include "engine/host/shell.hpp"

namespace Engine {
namespace {

// A signal does not always end the wait, so it is kept short.
constexpr int IdleMilliseconds = 200;
constexpr int VibrationMilliseconds = 400;

// Replaces the in-memory behaviour of Shell with the desktop's. The overrides do not call the base
// class, so its records, such as OpenedUrls and Vibrations, stay empty here.
class DesktopShell final : public Shell {
public:
    explicit DesktopShell(Window& window) : window(window) {}

private:
    std::string ClipboardText() override {
        // SDL hands over a string that the caller must release with SDL_free. The result is copied
        // from it before the pointer lets go.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    bool OpenUrl(const std::string& url) override {
        // Asked first so that the warning can name the missing program.
        if (!Device::CanOpenUrls()) {
            Log::Warning(fmt::format("Cannot open {}: no program that opens addresses (xdg-open) is installed.", url));
            return false;
        }
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
        return false;
    }

    void MoveToBackground() override { window.Minimize(); }

    void Vibrate() override {
        // The motor is opened at the first vibration and kept. If none opens, the pointer stays
        // null and the next call tries again.
        if (!motor && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) motor = SDL_HapticOpen(0);
        // SDL plays a rumble only on a device that has been prepared for it; 1 is full strength.
        if (motor && SDL_HapticRumbleInit(motor) == 0) SDL_HapticRumblePlay(motor, 1, VibrationMilliseconds);
    }

    NetworkReachability Reachability() const override { return Device::Reachability(); }

    // Only a reference: the window must outlive the shell, which the application owns.
    Window& window;
    // SDL closes it as it quits.
    SDL_Haptic* motor = nullptr;
};

}  // namespace

Host::Host(Window& window, Application& application) : window(window), application(application), devices(window) {
    application.Provide<Shell>(std::make_unique<DesktopShell>(window));
    application.Service<AudioDevice>().Open();
    window.Show();
    // Measured after Show, so that Screen gets the figures of a window that is already on the
    // display.
    MeasureScreen();
}

void Host::Run() {
    while (!application.IsQuitRequested()) RunFrame();
}

void Host::RunFrame() {
    SDL_Event event;
    // While paused, this sleeps until an event comes or the time is up. The wait takes the event
    // out of the queue, so it must be handled here; the loop below sees only those after it. On a
    // timeout the event is not filled in and is not handled.
    if (application.IsPaused() && SDL_WaitEventTimeout(&event, IdleMilliseconds)) HandleEvent(event);
    while (SDL_PollEvent(&event)) HandleEvent(event);
    // Tested after the events, since they may have paused or ended the application. Forgetting the
    // last frame keeps the length of a pause out of the next step.
    if (application.IsPaused() || application.IsQuitRequested()) return lastFrame.reset();

    const int refreshRate = Screen::CurrentResolution().refreshRate;
    const auto now = FramePacer::Clock::now();
    // The first frame, and the first after a pause, has no predecessor and counts as one refresh:
    // 1/60 s at 60 Hz.
    application.Step(lastFrame ? std::chrono::duration<float>(now - *lastFrame).count() : 1.0f / refreshRate);
    // The start of this frame is kept, not its end, so the next step also covers presenting and
    // sleeping.
    lastFrame = now;
    window.Present();
    // After the step, in which the application may have begun or ended typing.
    devices.FollowTextInput();
    // The clock is read again because the step and the presentation took time. At 60 Hz without a
    // target the interval is 1/60.5 s, about 16.5 ms, so a frame that was ready 10 ms after its
    // due time sleeps for about 6.5 ms more. A due time that has passed does not wait.
    std::this_thread::sleep_until(pacer.NextFrame(FramePacer::Clock::now(), refreshRate, Screen::TargetFrameRate()));
}

void Host::HandleEvent(const SDL_Event& event) {
    // The devices see every event, including the window events that are handled again below.
    devices.Translate(event);
    switch (event.type) {
        // SDL reports SIGINT and SIGTERM in this way too.
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return application.RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return application.SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return application.SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    }
}

void Host::HandleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Another display can have a different density and refresh rate even when the window keeps
        // its size.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return MeasureScreen();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
        // Losing the focus does not call SetPaused here; being minimised or hidden does.
        case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return application.SetPaused(true);
        // A window can come back in several ways, and each of them must end the pause, or RunFrame
        // would go on waiting.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return application.SetPaused(false);
    }
}

// RunFrame takes its refresh rate from what is stored here, so a change of display reaches the
// pacing with the next frame.
void Host::MeasureScreen() {
    const glm::ivec2 size = window.PixelSize();
    Screen::SetSize(size.x, size.y);
    Screen::SetDpi(window.Dpi());
    Screen::SetCurrentResolution(window.DisplayResolution());
}

}  // namespace Engine
