#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input/touch.hpp"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace Engine {

class Window;

// Posts what the keyboard, the mouse, the touch screen and the accelerometer report to Input.
class InputDevices {
public:
    explicit InputDevices(const Window& window);

    void Translate(const SDL_Event& event);
    // Shows or hides the on-screen keyboard, as Input asks.
    void FollowTextInput();

private:
    using FingerKey = std::pair<int64_t, int64_t>;

    void TranslateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);

    const Window& window;
    // Indexed by finger id, so that a new finger takes the lowest free one.
    std::vector<std::optional<FingerKey>> fingers;
};

}  // namespace Engine
