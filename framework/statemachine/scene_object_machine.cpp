/*
 * Binds the general machine to a scene object: accessors narrow handles to this machine's classes,
 * and SceneObjectRuntime holds the controller asset and runs it. Awake and SetController both go
 * through Launch, which creates the runtime, stores the scene object in a parameter and then
 * starts the machine if asked.
 */
#include "framework/statemachine/scene_object_machine.hpp"

#include "framework/foundation/attributes/editor_attributes.hpp"
#include "framework/foundation/attributes/verify_attributes.hpp"

namespace Kavo::SceneObjectStateMachine {

namespace Base = Kavo::StateMachine;
using Engine::Handle;

Handle<Runtime> StateMachine::Runtime() const {
    // When the controller is of another kind, the cast gives null, and so does this method.
    const auto controller = Controller().As<SceneObjectController>();
    return controller ? controller->Runtime().As<ISceneObjectRuntime>() : nullptr;
}

Handle<Runtime> Actions::AbstractAction::Runtime() const {
    return SerializedAction::Runtime().As<ISceneObjectRuntime>();
}

Handle<StateMachine> States::State::StateMachine() const { return Parent().As<ISceneObjectStateMachine>(); }

Base::KindList States::State::ActionTypes() const { return Base::Kinds<Base::IStateMachineAction, Actions::IAction>(); }

Base::KindList Transitions::Transition::ConditionTypes() const {
    return Base::Kinds<Base::IStateMachineCondition, Conditions::ICondition>();
}

void SceneObjectController::Describe(Engine::Type<SceneObjectController>& type) {
    type.Base<StateMachineController>().Field("id", &SceneObjectController::id, Attributes::GuidAttribute(),
                                              AssetVerifier::Attributes::VerifyNotNullOrEmpty());
}

Base::GraphClasses SceneObjectController::Classes() const {
    return Base::GraphClasses::Of<Machine, States::State, Transitions::Transition>();
}

Handle<StateMachine> Runtime::SceneObjectStateMachine() const { return StateMachine().As<ISceneObjectStateMachine>(); }

void SceneObjectRuntime::Describe(Engine::Type<SceneObjectRuntime>& type) {
    type.Base<AbstractStateMachineRuntimeBehaviour>()
        .Field("controller", &SceneObjectRuntime::controller, Engine::Required)
        .Field("playOnAwake", &SceneObjectRuntime::playOnAwake);
}

Handle<Base::StateMachineController> SceneObjectRuntime::RuntimeController() const {
    if (Runtime()) return Runtime()->Controller();
    return controller;
}

void SceneObjectRuntime::SetController(Handle<SceneObjectController> value, bool start) {
    // Runs the exit hooks of the old machine, which its disposal in Launch would not do.
    Stop();
    // CreateRuntime reads this member, so it is set before Launch. A null value ends in
    // MissingObjectError, with the old machine already disposed.
    controller = value;
    Launch(start);
}

// Launch creates the runtime itself, so calling the base Awake as well would make it twice.
void SceneObjectRuntime::Awake() { Launch(playOnAwake); }

Handle<Base::StateMachineRuntime> SceneObjectRuntime::CreateRuntime() {
    if (!controller) throw Engine::MissingObjectError("Missing controller assignment.");
    // The prefix picks the free template; the plain name would find this method.
    return Base::CreateRuntime<ISceneObjectRuntime>(controller, GetSceneObject());
}

void SceneObjectRuntime::Launch(bool start) {
    InitializeStateMachineRuntime();
    // Set after the overrides and before the start, so it replaces an override of "Self" and the
    // first enter hook can read it.
    SetObject("Self", GetSceneObject());
    if (start) Play();
}

}  // namespace Kavo::SceneObjectStateMachine
