/*
 * Declares one registration function for each group of conditions; a caller needs only these and a
 * TypeRegistry reference, not the condition classes, so a forward declaration is enough here.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kavo::StateMachine::Conditions {

void RegisterParameterConditions(Engine::TypeRegistry& types);
void RegisterApplicationConditions(Engine::TypeRegistry& types);
void RegisterComponentConditions(Engine::TypeRegistry& types);
void RegisterWindowConditions(Engine::TypeRegistry& types);
void RegisterNavigationConditions(Engine::TypeRegistry& types);
void RegisterEventConditions(Engine::TypeRegistry& types);
void RegisterGestureConditions(Engine::TypeRegistry& types);

}  // namespace Kavo::StateMachine::Conditions
