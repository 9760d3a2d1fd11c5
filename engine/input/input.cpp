/*
 * Answers questions about the keyboard, mouse and touch screen from the one InputState service.
 * Posted events wait in its queue and change these answers when it next advances, so the answers
 * hold still within a frame, apart from what the setters and ResetAxes change. Named buttons and
 * axes are looked up in the NamedButtons table, which gives them positive and negative keys.
 */
#include "engine/input/input.hpp"

#include "engine/core/application.hpp"
#include "engine/input/input_state.hpp"

namespace Engine {
namespace {

constexpr float MouseAxisScale = 0.1f;

InputState& State() { return Service<InputState>(); }

const NamedButton* FindButton(std::string_view name) {
    const NamedButton* found = std::ranges::find(NamedButtons, name, &NamedButton::name);
    // After ResetAxes no name is found, so buttons read as up for the rest of the frame while
    // GetKey still reports the keys.
    return found == std::end(NamedButtons) || State().axesWereReset ? nullptr : found;
}

bool HasButton(const InputState::KeySet& keys, std::string_view name) {
    const NamedButton* button = FindButton(name);
    // Either direction counts: "Horizontal" is pressed by its negative keys as well as its
    // positive ones.
    return button && (InputState::Has(keys, button->positive) || InputState::Has(keys, button->negative));
}

}  // namespace

void Input::Post(InputEvent event) { State().Post(std::move(event)); }

bool Input::GetKey(KeyCode key) { return InputState::Has(State().held, key); }
bool Input::GetKeyDown(KeyCode key) { return InputState::Has(State().pressed, key); }
bool Input::GetKeyUp(KeyCode key) { return InputState::Has(State().released, key); }
bool Input::AnyKey() { return State().held.any(); }
bool Input::AnyKeyDown() { return State().pressed.any(); }

bool Input::GetButton(std::string_view name) { return HasButton(State().held, name); }
bool Input::GetButtonDown(std::string_view name) { return HasButton(State().pressed, name); }
bool Input::GetButtonUp(std::string_view name) { return HasButton(State().released, name); }

float Input::GetAxis(std::string_view name) {
    const InputState& state = State();
    // The mouse axes below do not go through FindButton, so the reset has to be tested here too.
    if (state.axesWereReset) return 0;
    // A move of 30 pixels reads as 3; this value is neither smoothed nor limited to 1.
    if (name == "Mouse X") return state.mouseDelta.x * MouseAxisScale;
    if (name == "Mouse Y") return state.mouseDelta.y * MouseAxisScale;
    if (name == "Mouse ScrollWheel") return state.scrollDelta.y * MouseAxisScale;
    const NamedButton* button = FindButton(name);
    // The axes lie in the same order as NamedButtons, so the button's place in the table is its
    // index.
    return button ? state.axes[button - NamedButtons] : 0;
}

void Input::ResetAxes() {
    // Zeroing also restarts the smoothing: a key that stays held builds up from 0 once the next
    // Advance lifts the flag.
    State().axes = {};
    State().axesWereReset = true;
}

Vector3 Input::MousePosition() { return {State().mousePosition, 0}; }
Vector2 Input::MouseDelta() { return State().mouseDelta; }
const std::vector<Vector2>& Input::MousePath() { return State().mousePath; }
Vector2 Input::MouseScrollDelta() { return State().scrollDelta; }
bool Input::IsMousePresent() { return State().mousePresent; }

// The reference shows InputState's own list, which changes at the next Advance; copy it to keep a
// frame's touches.
const std::vector<Touch>& Input::Touches() { return State().touches; }

Touch Input::GetTouch(int index) {
    return index >= 0 && index < TouchCount() ? Touches()[index] : Touch{.fingerId = index, .phase = TouchPhase::Ended};
}

std::optional<Touch> Input::MouseAsTouch(int button) {
    // In the frame of its release the button no longer counts as held, so both are asked.
    if (!GetMouseButton(button) && !GetMouseButtonUp(button)) return {};
    Touch touch{button, State().mousePosition, MouseDelta(), Time::DeltaTime(), 1, TouchPhase::Stationary};
    // InputState keeps a mouse button's press and release in separate frames, so at most one of
    // these two holds. In a Began frame the delta may include movement from before the press.
    if (GetMouseButtonDown(button)) {
        touch.phase = TouchPhase::Began;
    } else if (GetMouseButtonUp(button)) {
        touch.phase = TouchPhase::Ended;
    } else if (touch.deltaPosition != Vector2()) {
        touch.phase = TouchPhase::Moved;
    }
    return touch;
}

bool Input::TouchSupported() { return State().touchSupported; }
void Input::SetTouchSupported(bool supported) { State().touchSupported = supported; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouchEnabled = enabled; }

Vector3 Input::Acceleration() { return State().acceleration; }

std::string Input::InputString() {
    std::string typed;
    // Key strokes carry no text and text strokes no key, so nothing is added twice. Typing a,
    // backspace, b gives "a\bb", and a held backspace adds one '\b' per repeat.
    for (const KeyStroke& stroke : KeyStrokes()) {
        typed += stroke.text;
        if (stroke.key == KeyCode::Backspace) typed += '\b';
        if (stroke.key == KeyCode::Return || stroke.key == KeyCode::KeypadEnter) typed += '\n';
    }
    return typed;
}

const std::vector<KeyStroke>& Input::KeyStrokes() { return State().strokes; }
bool Input::IsTextInputActive() { return State().textInputActive; }
void Input::SetTextInputActive(bool active) { State().textInputActive = active; }

}  // namespace Engine
