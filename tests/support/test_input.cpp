/*
 * Turns gestures into input events, for a finger or the mouse as the application requires, and
 * steps it so that they are handled. All gestures end in PostAndStep, and Tap and Drag are made of
 * the simpler ones. Moves and lifted fingers start from the position that Input reports.
 */
#include "tests/support/test_input.hpp"

#include "engine/input/input.hpp"
#include "tests/support/test_application.hpp"

namespace Testing {

using namespace Engine;
using namespace Engine::InputEvents;

namespace {

Vector2 PointerPosition() {
    return Application::IsMobile() ? Input::GetTouch(0).position : Vector2(Input::MousePosition());
}

}  // namespace

void PostAndStep(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Input::Post(event);
    Application::Current().Step(TestApplication::FrameTime);
}

void Press(Vector2 point) {
    // The move comes first, so that the button goes down at the new point within the same frame.
    if (!Application::IsMobile()) return PostAndStep({MouseMoved{point}, KeyDown{KeyCode::Mouse0}});
    Input::SetTouchSupported(true);
    PostAndStep({Finger{0, TouchPhase::Began, point}});
}

void MoveTo(Vector2 point, int frames) {
    const Vector2 start = PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        // From 0 to 100 in 4 frames gives 25, 50, 75 and 100; the last is `point` itself, free of
        // rounding.
        const Vector2 now = frame == frames ? point : Lerp(start, point, static_cast<float>(frame) / frames);
        PostAndStep({Application::IsMobile() ? InputEvent(Finger{0, TouchPhase::Moved, now}) : MouseMoved{now}});
    }
}

void Release() {
    PostAndStep({Application::IsMobile() ? InputEvent(Finger{0, TouchPhase::Ended, PointerPosition()})
                                         : KeyUp{KeyCode::Mouse0}});
}

void Tap(Vector2 point) {
    Press(point);
    Release();
}

void Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void Scroll(float notches) { PostAndStep({WheelTurned{{0, notches}}}); }

void PressKey(KeyCode key) {
    // Down and up get a frame each.
    PostAndStep({KeyDown{key}});
    PostAndStep({KeyUp{key}});
}

void TypeText(std::string text) { PostAndStep({TextTyped{std::move(text)}}); }

}  // namespace Testing
