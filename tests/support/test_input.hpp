#pragma once

#include <string>

#include "engine/input/input_event.hpp"

// Plays the running application as a player would, through its input queue. Each call runs the frames that it takes,
// and returns after the frame that saw its last event. Points are screen pixels from the bottom left. The pointer is
// finger 0 in a mobile application and the left mouse button in any other.
namespace Testing {

void Press(Engine::Vector2 point);
// With the mouse this also hovers.
void MoveTo(Engine::Vector2 point, int frames = 1);
void Release();

void Tap(Engine::Vector2 point);
void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);

void Scroll(float notches);
void PressKey(Engine::KeyCode key);
void TypeText(std::string text);

// For anything else: posts the events and runs one frame.
void PostAndStep(std::initializer_list<Engine::InputEvent> events);

}  // namespace Testing
