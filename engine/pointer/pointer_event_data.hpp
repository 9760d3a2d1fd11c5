#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/math/vector.hpp"

namespace Engine {

class Camera;
class SceneObject;

// Fingers go by their finger id.
namespace PointerId {
inline constexpr int LeftMouse = -1;
inline constexpr int RightMouse = -2;
inline constexpr int MiddleMouse = -3;
}  // namespace PointerId

enum class PointerButton { Left, Right, Middle };

// Something under a pointer. Of two hits the upper one is decided by the first of these that differs: a graphic over a
// collider, no camera over a camera, the greater camera depth, sorting layer, sorting order and depth, the less
// distance.
struct PointerHit {
    Handle<SceneObject> sceneObject;
    // None for a canvas that lies over the screen.
    Handle<Camera> camera;
    bool isGraphic = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    float distance = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
};

// One pointer, from frame to frame. Handlers may change it: clearing `pointerDrag` ends the drag's events, and setting
// it hands them to another object. To keep it beyond a call, take shared_from_this().
struct PointerEventData : std::enable_shared_from_this<PointerEventData> {
    int pointerId = PointerId::LeftMouse;
    // Left for a finger.
    PointerButton button = PointerButton::Left;

    Vector2 position;
    // Every point that it passed through since the last frame, ending at `position`: a quick stroke may go out and
    // come back between two frames.
    std::vector<Vector2> path;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    PointerHit currentHit;
    PointerHit pressHit;

    // The uppermost object under the pointer. It stays for one more frame after a release.
    Handle<SceneObject> pointerEnter;
    // That object, and then its ancestors.
    std::vector<Handle<SceneObject>> hovered;
    // Who receives the release, the click and the drag of this press.
    Handle<SceneObject> pointerPress;
    Handle<SceneObject> pointerClick;
    Handle<SceneObject> pointerDrag;

    bool dragging = false;
    bool useDragThreshold = true;

    bool IsPointerMoving() const {
        return delta != Vector2() || std::ranges::any_of(path, [this](Vector2 point) { return point != position; });
    }
    const Handle<Camera>& PressEventCamera() const { return pressHit.camera; }
};

}  // namespace Engine
