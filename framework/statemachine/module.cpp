/*
 * Enters the state machine's own types in the application's type registry, then has each family of
 * conditions add its types to the same registry.
 */
#include "framework/statemachine/module.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/statemachine/conditions/families.hpp"
#include "framework/statemachine/scene_object_machine.hpp"

namespace Kavo {

void RegisterStateMachine(Engine::Application& application) {
    Engine::TypeRegistry& types = application.Types();
    types.Add<StateMachine::ParameterRecord, SceneObjectStateMachine::SceneObjectController,
              SceneObjectStateMachine::SceneObjectRuntime>();

    using namespace StateMachine::Conditions;
    // The using directive above holds for this function only. A condition family gets no
    // registration from here without its own call.
    RegisterParameterConditions(types);
    RegisterApplicationConditions(types);
    RegisterComponentConditions(types);
    RegisterWindowConditions(types);
    RegisterNavigationConditions(types);
    RegisterEventConditions(types);
    RegisterGestureConditions(types);
}

}  // namespace Kavo
