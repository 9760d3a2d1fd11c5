#pragma once

#include "engine/scene/component.hpp"

// For the actions and conditions that take a component, or its class, from a designer.
namespace Kavo::StateMachine {

// A registered component class or a base of one, by its full name. A module's name after a comma is ignored.
const Engine::TypeInfo* FindComponentClass(std::string_view name);

bool IsEngineClass(const Engine::TypeInfo& type);

// None unless the object is a component of the framework or the game.
Engine::Handle<Engine::Component> AsScriptComponent(Engine::Handle<Engine::Object> object);

}  // namespace Kavo::StateMachine
