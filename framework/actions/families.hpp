#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kavo::StateMachine::Actions {

void RegisterParameterActions(Engine::TypeRegistry& types);

}  // namespace Kavo::StateMachine::Actions
