#pragma once

#include <string>
#include <variant>

#include "engine/input/key_code.hpp"
#include "engine/input/touch.hpp"

// What a window or a test posts to Input. Positions are in pixels from the bottom left of the screen.
namespace Engine::InputEvents {

// Mouse buttons are keys too. Posted for a key that is already held, it is an auto-repeat.
struct KeyDown {
    KeyCode key;
};
struct KeyUp {
    KeyCode key;
};
struct TextTyped {
    std::string text;
};
struct MouseMoved {
    Vector2 position;
};
struct MouseLeft {};
struct WheelTurned {
    Vector2 notches;
};
struct Finger {
    int id;
    TouchPhase phase;
    Vector2 position;
};
struct Accelerated {
    Vector3 gravities;
};
// Releases every key and cancels every touch.
struct FocusLost {};

}  // namespace Engine::InputEvents

namespace Engine {

using InputEvent = std::variant<InputEvents::KeyDown, InputEvents::KeyUp, InputEvents::TextTyped,
                                InputEvents::MouseMoved, InputEvents::MouseLeft, InputEvents::WheelTurned,
                                InputEvents::Finger, InputEvents::Accelerated, InputEvents::FocusLost>;

}  // namespace Engine
