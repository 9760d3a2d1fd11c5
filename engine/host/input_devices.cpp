/*
 * Translates SDL's events into posts to Input. Translate picks the kind of event, and the helpers
 * map SDL's key and button numbers to KeyCode. Touches need memory between events: the finger
 * table turns SDL's identifiers into small indices that hold from the first contact to the lift.
 * FollowTextInput works in the other direction, reading what Input wants and switching SDL's text
 * input to match.
 */
#include "engine/host/input_devices.hpp"

#include <SDL.h>

#include "engine/host/window.hpp"
#include "engine/input/input.hpp"

namespace Engine {
namespace {

// Runs of neighbouring codes are handled by arithmetic, printable characters by name, and the rest
// by the switch. A key that none of them knows becomes KeyCode::None.
KeyCode TranslateKey(SDL_Keycode key) {
    // SDL places keypad 0 after 9, so it is not part of this run and has its own case below.
    // SDLK_KP_3 lies 2 after SDLK_KP_1, which asks for the second key after Keypad1.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KeyAfter(KeyCode::Keypad1, key - SDLK_KP_1);
    // SDL's codes for F13 and above do not follow on from F12, so the run ends here.
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyAfter(KeyCode::F1, key - SDLK_F1);
    // SDL's code for a printable key is the character itself, so the A key arrives as 'a' and is
    // looked up as "a". Space and delete (127, just past '~') fall outside the bounds and are
    // cases below.
    if (key > ' ' && key <= '~') return KeyFromName(std::string(1, static_cast<char>(key)));
    switch (key) {
        case SDLK_ESCAPE:
        // The back key of a phone or a multimedia keyboard acts as Escape.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_PRINTSCREEN: return KeyCode::Print;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_APPLICATION:
        case SDLK_MENU: return KeyCode::Menu;
        default: return KeyCode::None;
    }
}

// SDL counts left, middle, right as 1, 2, 3, while KeyCode has the right button before the middle
// one, so these two are swapped by hand. The others only shift by one: left gives 0, and the first
// side button, 4, gives 3.
KeyCode TranslateButton(int button) {
    if (button == SDL_BUTTON_RIGHT) return KeyCode::Mouse1;
    if (button == SDL_BUTTON_MIDDLE) return KeyCode::Mouse2;
    return MouseButtonKey(button - SDL_BUTTON_LEFT);
}

void PostKey(KeyCode key, bool down) {
    // KeyDown and KeyUp are different types; naming InputEvent on one side gives the conditional a
    // common type.
    Input::Post(down ? InputEvent(InputEvents::KeyDown{key}) : InputEvents::KeyUp{key});
}

// Touchpads are touch devices to SDL as well, but not direct ones: their contacts are not points
// on the screen.
bool IsTouchScreen(SDL_TouchID device) { return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT; }

// SDL may learn of a touch screen only when it is first used, so a false answer is not final;
// TranslateFinger corrects it.
bool HasTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (IsTouchScreen(SDL_GetTouchDevice(i))) return true;
    }
    return false;
}

// It stays open until SDL shuts down.
void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        // The first accelerometer that opens is used; one that fails to open is passed over. With
        // none, no sensor events arrive.
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
}

}  // namespace

InputDevices::InputDevices(const Window& window) : window(window) {
    Input::SetTouchSupported(HasTouchScreen());
    OpenAccelerometer();
}

void InputDevices::Translate(const SDL_Event& event) {
    using namespace InputEvents;
    switch (event.type) {
        case SDL_KEYDOWN:
        // Holding a key makes SDL send further SDL_KEYDOWN events, and these are posted as well.
        case SDL_KEYUP: return PostKey(TranslateKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return Input::Post(TextTyped{event.text.text});
        case SDL_MOUSEMOTION: return Input::Post(MouseMoved{window.ToScreenPoint(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the press counts where it happened even if no
            // motion was reported before it.
            Input::Post(MouseMoved{window.ToScreenPoint(event.button.x, event.button.y)});
            return PostKey(TranslateButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        // The precise amounts keep the fractions of a notch that smooth wheels and touchpads
        // report.
        case SDL_MOUSEWHEEL: return Input::Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return TranslateFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return TranslateFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return TranslateFinger(event.tfinger, TouchPhase::Ended);
        case SDL_SENSORUPDATE: {
            const float* push = event.sensor.data;
            // SDL reports the push against gravity in m/s², so a device at rest shows about 9.8
            // upwards. Dividing by the negative constant gives the pull in units of g: (0,
            // 9.80665, 0) becomes (0, -1, 0).
            return Input::Post(Accelerated{Vector3(push[0], push[1], push[2]) / -SDL_STANDARD_GRAVITY});
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::Post(MouseLeft{});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post(FocusLost{});
    }
}

// The index of a finger's slot is the id that Input sees. If A and B hold 0 and 1 and A lifts, B
// keeps 1 and the next finger gets 0.
void InputDevices::TranslateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    if (!IsTouchScreen(event.touchId)) return;
    // The device is part of the key because finger ids are unique only within one device. It is an
    // optional so that it compares directly with the slots; an empty slot never equals it.
    const std::optional<FingerKey> key = FingerKey(event.touchId, event.fingerId);
    auto slot = std::ranges::find(fingers, key);
    if (slot == fingers.end()) {
        // A move or lift without a slot belongs to a finger whose start was not taken in, and is
        // dropped.
        if (phase != TouchPhase::Began) return;
        slot = std::ranges::find(fingers, std::optional<FingerKey>());
        // Growing the vector may move it, so the iterator must be replaced by the one that emplace
        // returns. The new slot starts empty.
        if (slot == fingers.end()) slot = fingers.emplace(slot);
    }
    *slot = phase == TouchPhase::Ended ? std::nullopt : key;

    // SDL gives fractions of the window from the top left; Input gets pixels from the bottom left.
    // In a window of 1920 by 1080, (0.25, 0.25) becomes (480, 810).
    const Vector2 position = Vector2(event.x, 1 - event.y) * Vector2(window.PixelSize());
    Input::SetTouchSupported(true);
    // A lifted finger's slot is already empty here, but the vector never shrinks, so its index
    // still tells which finger ended.
    Input::Post(InputEvents::Finger{static_cast<int>(slot - fingers.begin()), phase, position});
}

void InputDevices::FollowTextInput() {
    // Without an on-screen keyboard there is nothing to hide, so text input stays on. With one, it
    // is on only while Input asks for it.
    const bool wanted = Input::IsTextInputActive() || !SDL_HasScreenKeyboardSupport();
    // This runs once a frame, so SDL is called only when the state has to change.
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace Engine
