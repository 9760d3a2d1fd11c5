/*
 * Declares the functions that add the families of state machine actions to a type registry, so
 * that startup code can call them without seeing any action class. They take nothing but the
 * registry, and the declarations themselves impose no order between families.
 */
#pragma once

namespace Engine {
// A forward declaration is enough because the registry is only passed by reference, which keeps
// the engine's registry header out of whatever includes this one.
class TypeRegistry;
}

namespace Kavo::StateMachine::Actions {

// These signatures must match their definitions exactly. A definition with other parameters would
// compile as a separate overload, and callers would fail only at link time.
void RegisterSceneObjectActions(Engine::TypeRegistry& types);
void RegisterTransformActions(Engine::TypeRegistry& types);
void RegisterAnimatorActions(Engine::TypeRegistry& types);
void RegisterParticleActions(Engine::TypeRegistry& types);
void RegisterComponentActions(Engine::TypeRegistry& types);
void RegisterCameraActions(Engine::TypeRegistry& types);
void RegisterMaterialActions(Engine::TypeRegistry& types);
void RegisterTweenActions(Engine::TypeRegistry& types);
void RegisterInputActions(Engine::TypeRegistry& types);
void RegisterAudioActions(Engine::TypeRegistry& types);
void RegisterApplicationActions(Engine::TypeRegistry& types);
void RegisterDebuggingActions(Engine::TypeRegistry& types);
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
void RegisterNavigationActions(Engine::TypeRegistry& types);
void RegisterPhysicsActions(Engine::TypeRegistry& types);
void RegisterPhysics2DActions(Engine::TypeRegistry& types);
void RegisterColliderActions(Engine::TypeRegistry& types);

}  // namespace Kavo::StateMachine::Actions
