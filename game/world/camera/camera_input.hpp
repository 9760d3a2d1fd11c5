#pragma once

#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/layers.hpp"

namespace Engine {
class Camera;
}

namespace Nestwell::Camera {

// Turns the wheel, a drag and a pinch into what they ask of the camera in one frame.
class CameraInput {
public:
    struct Step {
        // How far the finger has moved over the ground.
        Engine::Vector3 drag;
        // Positive is towards the ground.
        float wheelSteps = 0;
        float pinchPixels = 0;
    };

    // Nothing begins while the pointer is over an object outside `receivers`.
    Step Read(const Engine::Camera& camera, Engine::LayerMask receivers);
    void CancelDrag() { dragState = DragState::Idle; }
    bool IsDragging() const { return dragState == DragState::Dragging; }

private:
    enum class DragState { Idle, Dragging };
    enum class PinchState { Idle, WaitForSecondFinger, Pinching };

    Engine::Vector3 ReadDrag(const Engine::Camera& camera, bool mayBegin);
    void ReadPinch(Step& step, bool mayBegin);
    void GatherFingers();
    float FingerDistance() const;

    DragState dragState = DragState::Idle;
    Engine::Vector2 lastInputPosition;
    PinchState pinchState = PinchState::Idle;
    std::vector<int> pinchTouches;
    float lastPinchDistance = 0;
};

}  // namespace Nestwell::Camera
