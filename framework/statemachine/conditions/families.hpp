#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kavo::StateMachine::Conditions {

void RegisterParameterConditions(Engine::TypeRegistry& types);

}  // namespace Kavo::StateMachine::Conditions
