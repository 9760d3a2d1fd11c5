/*
 * Lets callers treat touches and the mouse alike. The functions for positions, ids and phases use
 * touches when there are some and otherwise the mouse, whose button number stands in for a finger
 * id. TouchCount, GetTouch and Touches choose by the kind of device instead.
 */
#include "framework/media/input/input_helper.hpp"

#include "engine/core/application.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"

namespace Kavo::Input::InputHelper {

using Engine::Application;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;
using Device = Engine::Input;

namespace {

constexpr int MouseButtons[] = {0, 1, 2};

// The editor counts as a device without touch, so there the mouse is used.
bool IsTouchDevice() { return !Application::IsEditor() && Device::TouchSupported(); }
bool HasTouches() { return Device::TouchCount() > 0; }

// Points into the engine's own list of touches, so use the result at once and do not keep it. Null
// when no touch has this id.
const Touch* FindTouch(int fingerId) {
    const auto found = std::ranges::find(Device::Touches(), fingerId, &Touch::fingerId);
    return found == Device::Touches().end() ? nullptr : &*found;
}

}  // namespace

bool IsInputAvailable() { return HasTouches() || IsMouseInputAvailable(); }
bool IsMouseInputAvailable() { return Device::GetMouseButton(0); }

// The first touch wins over the mouse. With neither a touch nor the left button held, the result
// is the zero vector, not the place of the cursor.
Vector3 GetInputScreenPosition() {
    return HasTouches() ? Vector3(Device::GetTouch(0).position, 0) : GetMouseScreenPosition();
}
Vector3 GetMouseScreenPosition() { return IsMouseInputAvailable() ? Device::MousePosition() : Vector3(); }

Vector3 GetInputWorldPosition(Vector3 worldReferencePoint) {
    const Engine::Handle<Engine::Camera> camera = Engine::Camera::Main();
    // A screen point does not say how far away it lies, so the distance from the camera to the
    // reference point supplies the depth.
    const float depth = Engine::Distance(camera->GetTransform().Position(), worldReferencePoint);
    return camera->ScreenToWorldPoint({Vector2(GetInputScreenPosition()), depth});
}

int TouchCount() {
    if (IsTouchDevice()) return Device::TouchCount();
    // Counts held buttons: left and right together make 2.
    return static_cast<int>(std::ranges::count_if(MouseButtons, Device::GetMouseButton));
}

Touch GetTouch(int index) {
    if (IsTouchDevice()) return Device::GetTouch(index);
    // A button with no touch to offer yields one that has ended, with the index as its finger id,
    // so callers need no empty case.
    return Device::MouseAsTouch(index).value_or(Touch{.fingerId = index, .phase = TouchPhase::Ended});
}

std::vector<Touch> Touches() {
    if (Application::IsMobile() && !Application::IsEditor()) return Device::Touches();
    std::vector<Touch> touches;
    for (int button : MouseButtons) {
        if (const std::optional<Touch> touch = Device::MouseAsTouch(button)) touches.push_back(*touch);
    }
    return touches;
}

std::vector<Vector3> TouchPositions() {
    // The list is never empty: without touches it holds the one mouse position, which is zero
    // while the left button is up.
    if (!HasTouches()) return {GetMouseScreenPosition()};
    std::vector<Vector3> positions;
    for (const Touch& touch : Device::Touches()) positions.emplace_back(touch.position, 0);
    return positions;
}

std::vector<int> FingerIds() {
    std::vector<int> ids;
    for (const Touch& touch : Device::Touches()) ids.push_back(touch.fingerId);
    // The held left button appears as finger 0, an id that GetTouchPhase reads as the same button.
    if (ids.empty() && IsMouseInputAvailable()) ids.push_back(0);
    return ids;
}

Vector2 GetTouchLocation(int fingerId) {
    // Without touches the id is ignored. With touches, an id that is not among them gives zero.
    if (!HasTouches()) return GetMouseScreenPosition();
    const Touch* touch = FindTouch(fingerId);
    return touch ? touch->position : Vector2();
}

TouchPhase GetTouchPhase(int fingerId) {
    if (HasTouches()) {
        const Touch* touch = FindTouch(fingerId);
        // A finger that is no longer listed has been lifted, so it counts as ended.
        return touch ? touch->phase : TouchPhase::Ended;
    }
    // Asked first, because in the frame of the press the button also counts as held. A held mouse
    // reports Moved even when it is still.
    if (Device::GetMouseButtonDown(fingerId)) return TouchPhase::Began;
    return Device::GetMouseButton(fingerId) ? TouchPhase::Moved : TouchPhase::Ended;
}

Vector3 Acceleration() {
    const Vector3 device = Device::Acceleration();
    // Turns the reading a quarter turn about z: (0, -1, 0) becomes (1, 0, 0), and z stays as it
    // is.
    return {-device.y, device.x, device.z};
}

}  // namespace Kavo::Input::InputHelper
