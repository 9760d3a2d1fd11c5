/*
 * Each frame's touches and wheel become one Step: Read asks once whether the pointer lets a
 * gesture begin, then reads the drag and after it the pinch. Both gestures keep their state
 * between calls, so Read has to run every frame to see touches begin and end. Once a pinch is
 * under way, the drag and the wheel give nothing.
 */
#include "game/world/camera/camera_input.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "framework/media/input/advanced_input_module.hpp"
#include "framework/media/input/input_helper.hpp"
#include "game/world/camera/ground.hpp"

namespace Nestwell::Camera {
namespace {

using Engine::TouchPhase;
using Kavo::Input::AdvancedInputModule;
namespace InputHelper = Kavo::Input::InputHelper;

constexpr int DragFinger = 0;

bool IsLifted(int fingerId) {
    const TouchPhase phase = InputHelper::GetTouchPhase(fingerId);
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// No pointer, or nothing under it, counts as being over the receivers. Otherwise the front entry
// alone decides, even if a receiver lies behind it.
bool IsPointerOver(Engine::LayerMask receivers) {
    const auto pointer = AdvancedInputModule::PrimaryPointer();
    const auto uppermost = pointer && !pointer->hovered.empty() ? pointer->hovered.front() : nullptr;
    return !uppermost || receivers.Contains(uppermost->Layer());
}

}  // namespace

CameraInput::Step CameraInput::Read(const Engine::Camera& camera, Engine::LayerMask receivers) {
    if (!AdvancedInputModule::Current()) {
        Engine::Log::Error("AdvancedInputModule.Current is null!", &camera);
        return {};
    }
    const bool mayBegin = IsPointerOver(receivers);
    Step step;
    if (mayBegin) step.wheelSteps = Engine::Input::MouseScrollDelta().y;
    // Runs before ReadPinch and so sees the pinch state of the frame before: in the frame in which
    // the second finger lands, the drag is still read.
    step.drag = ReadDrag(camera, mayBegin);
    ReadPinch(step, mayBegin);
    return step;
}

Engine::Vector3 CameraInput::ReadDrag(const Engine::Camera& camera, bool mayBegin) {
    if (pinchState == PinchState::Pinching) return {};
    const TouchPhase phase = InputHelper::GetTouchPhase(DragFinger);
    const Engine::Vector2 location = InputHelper::GetTouchLocation(DragFinger);

    if (IsLifted(DragFinger)) {
        dragState = DragState::Idle;
    } else if (phase == TouchPhase::Moved && dragState == DragState::Dragging) {
        const Engine::Vector2 last = std::exchange(lastInputPosition, location);
        // Both rays go through the camera as it stands now, so only the finger's travel counts:
        // from ground point (2, 0, 3) to (2.5, 0, 3) gives (0.5, 0, 0).
        return GroundPoint(camera.ScreenPointToRay(location)) - GroundPoint(camera.ScreenPointToRay(last));
    } else if (phase == TouchPhase::Began && dragState == DragState::Idle && mayBegin) {
        lastInputPosition = location;
        dragState = DragState::Dragging;
    }
    return {};
}

void CameraInput::ReadPinch(Step& step, bool mayBegin) {
    if (pinchState == PinchState::Pinching) {
        const float distance = FingerDistance();
        // A spread from 200 to 230 pixels gives 30; closing fingers give a negative number.
        step.pinchPixels = distance - std::exchange(lastPinchDistance, distance);
    } else if (mayBegin || pinchState == PinchState::WaitForSecondFinger) {
        // Once one finger waits, the second may land even where no gesture could begin.
        GatherFingers();
    }
    if (pinchState == PinchState::Pinching) step.wheelSteps = 0;

    // Comes after the distance, which needs both entries. A lift drops this frame's zoom, and a
    // finger still down waits for a new partner.
    if (std::erase_if(pinchTouches, IsLifted) > 0) {
        step.wheelSteps = step.pinchPixels = 0;
        pinchState = PinchState::WaitForSecondFinger;
    }
    if (pinchTouches.empty()) pinchState = PinchState::Idle;
}

void CameraInput::GatherFingers() {
    for (int index = 0; index < InputHelper::TouchCount() && pinchTouches.size() < 2; ++index) {
        const Engine::Touch touch = InputHelper::GetTouch(index);
        if (touch.phase != TouchPhase::Began || std::ranges::count(pinchTouches, touch.fingerId) > 0) continue;
        pinchTouches.push_back(touch.fingerId);
        pinchState = PinchState::WaitForSecondFinger;
    }
    if (pinchTouches.size() < 2) return;
    pinchState = PinchState::Pinching;
    // Sets the starting distance, so the next frame's step does not count from an earlier pinch.
    lastPinchDistance = FingerDistance();
}

float CameraInput::FingerDistance() const {
    return Engine::Distance(InputHelper::GetTouchLocation(pinchTouches[0]),
                            InputHelper::GetTouchLocation(pinchTouches[1]));
}

}  // namespace Nestwell::Camera
