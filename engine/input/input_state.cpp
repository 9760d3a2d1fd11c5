/*
 * Plays queued input events into the state that Input reads, once a frame. Advance clears what
 * belonged to the last frame, then applies events in the order they came until an Apply returns
 * false. That event and those behind it wait for the next frame, which keeps a press apart from
 * its release and shows a click where it happened. The axes move last, towards the keys that are
 * held by then.
 */
#include "engine/input/input_state.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/input/screen.hpp"

namespace Engine {
namespace {

constexpr float RepeatedTapSeconds = 0.3f;
constexpr float RepeatedTapInches = 0.25f;

size_t Bit(KeyCode key) { return static_cast<size_t>(key); }
// Relies on the mouse buttons being the last key codes; MouseButtonChanged does too.
bool IsMouseButton(KeyCode key) { return key >= KeyCode::Mouse0; }

}  // namespace

InputState::InputState() { Application::Current().On(Phase::Input).Add(this, &InputState::Advance); }

void InputState::Advance() {
    const float deltaTime = Time::UnscaledDeltaTime();
    ForgetLastFrame();
    // Aged before the events are applied, so that a finger lifted in this frame starts again from
    // 0.
    sinceLastLift += deltaTime;
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
    for (Touch& touch : touches) touch.deltaTime = deltaTime;
    MoveAxes(deltaTime);
}

void InputState::MoveAxes(float deltaTime) {
    for (size_t i = 0; i < axes.size(); ++i) {
        const NamedButton& button = NamedButtons[i];
        // 1, -1 or 0; opposite keys held together cancel out.
        const auto goal = static_cast<float>(Has(held, button.positive) - Has(held, button.negative));
        const bool reverses = goal * axes[i] < 0;
        // A reversal starts from 0 instead of gliding back: at 0.8 with a goal of -1, a speed of 3
        // and 0.1 seconds give -0.3, not 0.5.
        axes[i] = Math::MoveTowards(reverses ? 0 : axes[i], goal, button.speed * deltaTime);
    }
}

void InputState::ForgetLastFrame() {
    pressed.reset();
    released.reset();
    strokes.clear();
    axesWereReset = false;
    mouseDelta = scrollDelta = Vector2();
    mousePath.clear();
    // Lifted touches have now been seen for a frame. They must go before the loop below, which
    // would turn them back into resting fingers.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2();
    }
}

bool InputState::MouseButtonChanged() const { return ((pressed | released) >> Bit(KeyCode::Mouse0)).any(); }

Touch* InputState::FindTouch(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool InputState::Apply(const InputEvents::KeyDown& event) {
    if (event.key == KeyCode::None) return true;
    const size_t bit = Bit(event.key);
    // A key released in this frame goes down again in the next, or its two presses would look like
    // one.
    if (released[bit]) return false;
    // A repeat adds a stroke below but does not count as a new press.
    if (!held[bit]) pressed.set(bit);
    held.set(bit);
    if (!IsMouseButton(event.key)) {
        strokes.push_back({.key = event.key,
                           .shift = Has(held, {KeyCode::LeftShift, KeyCode::RightShift}),
                           .control = Has(held, {KeyCode::LeftControl, KeyCode::RightControl})});
    }
    return true;
}

bool InputState::Apply(const InputEvents::KeyUp& event) {
    const size_t bit = Bit(event.key);
    // A key may go down and up in one frame, or fast typing would fall behind on a slow machine.
    if (pressed[bit] && IsMouseButton(event.key)) return false;
    // A release of a key that is not held, such as one arriving after FocusLost, changes nothing.
    if (held[bit]) released.set(bit);
    held.reset(bit);
    return true;
}

bool InputState::Apply(const InputEvents::TextTyped& event) {
    strokes.push_back({.text = event.text});
    return true;
}

bool InputState::Apply(const InputEvents::MouseMoved& event) {
    // Once a button has changed, the pointer stays put until the next frame, so that the click is
    // read at its own position.
    if (MouseButtonChanged() && event.position != mousePosition) return false;
    // The first move after the mouse enters gives no delta, since the old position may be far
    // away.
    if (mousePresent) mouseDelta += event.position - mousePosition;
    mousePosition = event.position;
    mousePath.push_back(mousePosition);
    mousePresent = true;
    return true;
}

bool InputState::Apply(const InputEvents::MouseLeft&) {
    if (MouseButtonChanged()) return false;
    mousePresent = false;
    return true;
}

bool InputState::Apply(const InputEvents::WheelTurned& event) {
    scrollDelta += event.notches;
    return true;
}

bool InputState::Apply(const InputEvents::Finger& event) {
    Touch* touch = FindTouch(event.id);
    if (!touch) {
        // Other phases of an unknown finger are dropped, such as the moves of one that BeginTouch
        // turned away.
        if (event.phase == TouchPhase::Began) BeginTouch(event);
        return true;
    }
    // Began gets a frame to itself, and a lifted touch must be cleared away before its id can be
    // used again.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;

    // Several moves in one frame add up.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase;
    if (touch->IsLifted()) {
        lastLifted = *touch;
        sinceLastLift = 0;
    } else {
        // The net movement decides, not the event's phase: a finger that goes out and back within
        // a frame is Stationary.
        touch->phase = touch->deltaPosition == Vector2() ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return true;
}

void InputState::BeginTouch(const InputEvents::Finger& finger) {
    // A finger lifted in this frame is still listed but does not stand in the way of a new one.
    if (!multiTouchEnabled && !std::ranges::all_of(touches, &Touch::IsLifted)) return;
    // At 160 dots per inch, a finger that lands within 0.3 seconds and 40 pixels of the last lift
    // gets the next tapCount: 2, then 3.
    const bool repeats = sinceLastLift <= RepeatedTapSeconds &&
                         Distance(finger.position, lastLifted.position) <= RepeatedTapInches * Screen::Dpi();
    touches.push_back(
        {.fingerId = finger.id, .position = finger.position, .tapCount = repeats ? lastLifted.tapCount + 1 : 1});
}

bool InputState::Apply(const InputEvents::Accelerated& event) {
    acceleration = event.gravities;
    return true;
}

bool InputState::Apply(const InputEvents::FocusLost&) {
    const auto justBegan = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    // Losing the focus hides the mouse, so a button that went up in this frame is seen first where it went up.
    if (pressed.any() || MouseButtonChanged() || std::ranges::any_of(touches, justBegan)) return false;
    mousePresent = false;
    // Must come before held is cleared. It adds to the releases that this frame already has.
    released |= held;
    held.reset();
    for (Touch& touch : touches) {
        if (!touch.IsLifted()) touch.phase = TouchPhase::Canceled;
    }
    return true;
}

}  // namespace Engine
