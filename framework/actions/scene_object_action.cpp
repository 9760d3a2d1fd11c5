/*
 * Describes the shared base of the scene object actions: its full type name, its own base and its
 * sceneObject field.
 */
#include "framework/actions/scene_object_action.hpp"

namespace Kavo::StateMachine::Actions {

void AbstractSceneObjectAction::Describe(Engine::Type<AbstractSceneObjectAction>& type) {
    type.Named("Kavo.StateMachine.Actions.SceneObject.AbstractSceneObjectAction")
        .Base<GenericAction>()
        .Field("sceneObject", &AbstractSceneObjectAction::sceneObject);
}

}  // namespace Kavo::StateMachine::Actions
