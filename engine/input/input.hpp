#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.hpp"

namespace Engine {

// One step of typing: a key that went down or repeated, or text.
struct KeyStroke {
    KeyCode key = KeyCode::None;
    std::string text;
    bool shift = false;
    bool control = false;
};

// The keyboard, mouse and touch screen as they stand in this frame.
class Input {
public:
    // Events take effect at the start of a frame. However quick a tap is, its press and its release get a frame each,
    // and both are seen where they happened.
    static void Post(InputEvent event);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(std::string_view name) { return GetKey(KeyFromName(name)); }
    static bool GetKeyDown(std::string_view name) { return GetKeyDown(KeyFromName(name)); }
    static bool GetKeyUp(std::string_view name) { return GetKeyUp(KeyFromName(name)); }
    static bool AnyKey();
    static bool AnyKeyDown();

    // "Submit", "Cancel", "Jump", "Fire1" to "Fire3", "Horizontal" and "Vertical". Any other name is never pressed.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // A button as a smoothed value from -1 to 1, or this frame's "Mouse X", "Mouse Y" or "Mouse ScrollWheel".
    static float GetAxis(std::string_view name);
    // Axes and buttons read as untouched for the rest of the frame.
    static void ResetAxes();

    // Button 0 is the left one, 1 the right, 2 the middle.
    static bool GetMouseButton(int button) { return GetKey(MouseButtonKey(button)); }
    static bool GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonKey(button)); }
    static bool GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonKey(button)); }
    static Vector3 MousePosition();
    static Vector2 MouseDelta();
    // Where the mouse has been in this frame, in order, up to MousePosition: a quick stroke can turn a corner or come
    // back between two frames. Empty when it did not move.
    static const std::vector<Vector2>& MousePath();
    static Vector2 MouseScrollDelta();
    // Whether the mouse is over the window.
    static bool IsMousePresent();

    // In the order in which the fingers came down.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    // An ended touch for an index that has none.
    static Touch GetTouch(int index);
    // The button as a finger of that number, while it is held or in the frame of its release.
    static std::optional<Touch> MouseAsTouch(int button);
    static bool TouchSupported();
    static void SetTouchSupported(bool supported);
    // While off, a finger that comes down beside another is ignored.
    static void SetMultiTouchEnabled(bool enabled);

    // In multiples of the earth's gravity.
    static Vector3 Acceleration();

    // What was typed in this frame, with '\b' for a backspace and '\n' for a return.
    static std::string InputString();
    static const std::vector<KeyStroke>& KeyStrokes();
    // While it is on, a device without a keyboard shows one on its screen.
    static bool IsTextInputActive();
    static void SetTextInputActive(bool active);
};

}  // namespace Engine
