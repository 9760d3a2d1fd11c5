/*
 * Holds the input of one frame in public members, while events that arrive in between wait in a
 * private queue. Post only appends to that queue, so the visible state stays as it is until the
 * queue is applied. Apply is overloaded on the type of event, and its result tells whether the
 * event was taken.
 */
#pragma once

#include <bitset>
#include <deque>

#include "engine/core/tracked.hpp"
#include "engine/input/input.hpp"
#include "engine/input/named_buttons.hpp"

namespace Engine {

// Turns the queue of events into one frame's state at a time.
class InputState : public Tracked {
public:
    using KeySet = std::bitset<KeyCodeCount>;

    InputState();

    // The back is the newest event and the front the oldest, so order of arrival is kept.
    void Post(InputEvent event) { queue.push_back(std::move(event)); }

    // The key's number is its bit. The index is not checked, but KeyCodeCount is one more than the
    // last key, so every enumerator fits.
    static bool Has(const KeySet& keys, KeyCode key) { return keys[static_cast<size_t>(key)]; }
    // For the key pairs of NamedButton. A pair with one key, such as Jump's, holds None as its
    // second, so bit 0 has to stay clear or Jump would read as on.
    static bool Has(const KeySet& keys, std::array<KeyCode, 2> either) {
        return Has(keys, either[0]) || Has(keys, either[1]);
    }

    KeySet held;
    KeySet pressed;
    KeySet released;
    std::vector<KeyStroke> strokes;
    std::vector<Touch> touches;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    std::vector<Vector2> mousePath;
    Vector2 scrollDelta;
    Vector3 acceleration;
    // One value for each entry of NamedButtons, in the same order: axes[0] is Horizontal and
    // axes[1] Vertical.
    std::array<float, std::size(NamedButtons)> axes{};
    bool axesWereReset = false;
    bool mousePresent = false;
    bool touchSupported = false;
    bool multiTouchEnabled = true;
    bool textInputActive = false;

private:
    void Advance();
    void ForgetLastFrame();
    void MoveAxes(float deltaTime);
    bool MouseButtonChanged() const;
    Touch* FindTouch(int fingerId);
    void BeginTouch(const InputEvents::Finger& finger);

    // Each is false when the event would hide something that happened in this frame, and so must wait for the next.
    bool Apply(const InputEvents::KeyDown& event);
    bool Apply(const InputEvents::KeyUp& event);
    bool Apply(const InputEvents::TextTyped& event);
    bool Apply(const InputEvents::MouseMoved& event);
    bool Apply(const InputEvents::MouseLeft& event);
    bool Apply(const InputEvents::WheelTurned& event);
    bool Apply(const InputEvents::Finger& event);
    bool Apply(const InputEvents::Accelerated& event);
    bool Apply(const InputEvents::FocusLost& event);

    std::deque<InputEvent> queue;
    Touch lastLifted;
    float sinceLastLift = 0;
};

}  // namespace Engine
