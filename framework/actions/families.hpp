#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kavo::StateMachine::Actions {

void RegisterMenuActions(Engine::TypeRegistry& types);
void RegisterParameterActions(Engine::TypeRegistry& types);
void RegisterMathActions(Engine::TypeRegistry& types);
void RegisterVector2Actions(Engine::TypeRegistry& types);
void RegisterVector3Actions(Engine::TypeRegistry& types);
void RegisterQuaternionActions(Engine::TypeRegistry& types);
void RegisterRandomActions(Engine::TypeRegistry& types);
void RegisterStringActions(Engine::TypeRegistry& types);
void RegisterTimeActions(Engine::TypeRegistry& types);
void RegisterPreferenceActions(Engine::TypeRegistry& types);
void RegisterContactMessageActions(Engine::TypeRegistry& types);
void RegisterRigidbodyActions(Engine::TypeRegistry& types);
void RegisterRigidbody2DActions(Engine::TypeRegistry& types);
void RegisterPhysicsActions(Engine::TypeRegistry& types);
void RegisterPhysics2DActions(Engine::TypeRegistry& types);
void RegisterColliderActions(Engine::TypeRegistry& types);

}  // namespace Kavo::StateMachine::Actions
