#pragma once

#include <vector>

#include "engine/input/touch.hpp"

// The game's polled view of pointer input. Where there is no touch screen, the three mouse buttons are fingers 0 to 2.
namespace Kavo::Input::InputHelper {

// A finger is down, or the left mouse button.
bool IsInputAvailable();
bool IsMouseInputAvailable();
// Both are zero while nothing is down.
Engine::Vector3 GetInputScreenPosition();
Engine::Vector3 GetMouseScreenPosition();
// Under the input, as deep into the main camera's view as the reference point is far from that camera.
Engine::Vector3 GetInputWorldPosition(Engine::Vector3 worldReferencePoint);

int TouchCount();
// An ended touch for an index that has none.
Engine::Touch GetTouch(int index);
std::vector<Engine::Touch> Touches();
// Never empty: with no touches it holds the mouse's screen position.
std::vector<Engine::Vector3> TouchPositions();
std::vector<int> FingerIds();
Engine::Vector2 GetTouchLocation(int fingerId);
// A mouse button that is held is always Moved.
Engine::TouchPhase GetTouchPhase(int fingerId);

// In the game's axes.
Engine::Vector3 Acceleration();

}  // namespace Kavo::Input::InputHelper
