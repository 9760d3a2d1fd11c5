/*
 * Fills the application's type registry with the generic actions, one call for each group. All the
 * calls get the same registry by reference, and none of them returns anything that is looked at
 * here, so control runs straight down the list. A group's actions enter the registry through its
 * line below, so a new group needs both its own function and a call here.
 */
#include "framework/actions/module.hpp"

#include "engine/core/application.hpp"
#include "framework/actions/families.hpp"

namespace Kavo {

void RegisterActions(Engine::Application& application) {
    using namespace StateMachine::Actions;
    Engine::TypeRegistry& types = application.Types();

    RegisterSceneObjectActions(types);
    RegisterTransformActions(types);
    RegisterAnimatorActions(types);
    RegisterParticleActions(types);
    RegisterComponentActions(types);
    RegisterCameraActions(types);
    RegisterMaterialActions(types);
    RegisterTweenActions(types);
    RegisterInputActions(types);
    RegisterAudioActions(types);
    RegisterApplicationActions(types);
    RegisterDebuggingActions(types);
    RegisterMenuActions(types);
    RegisterParameterActions(types);
    RegisterMathActions(types);
    RegisterVector2Actions(types);
    RegisterVector3Actions(types);
    RegisterQuaternionActions(types);
    RegisterRandomActions(types);
    RegisterStringActions(types);
    RegisterTimeActions(types);
    RegisterPreferenceActions(types);
    RegisterContactMessageActions(types);
    RegisterRigidbodyActions(types);
    RegisterRigidbody2DActions(types);
    RegisterNavigationActions(types);
    RegisterPhysicsActions(types);
    RegisterPhysics2DActions(types);
    RegisterColliderActions(types);
}

}  // namespace Kavo
