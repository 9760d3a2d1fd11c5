/*
 * Sets what a tutorial graph is made of: the classes of its machine, states and transitions, the
 * kinds of action and condition they admit, and their described fields. It also puts scene objects
 * into a controller's parameters, which the behaviour does just before it starts the runtime.
 */
#include "game/model/tutorial/tutorial_statemachine.hpp"

#include "game/world/shared/blocking_action.hpp"
#include "game/world/shared/shared_condition.hpp"

namespace Nestwell::GameLogic::Tutorial {

using namespace Kavo::StateMachine;

void TutorialState::Describe(Engine::Type<TutorialState>& type) {
    type.Base<SerializedState>().Field("saved", &TutorialState::saved);
}

// Admission goes by marker, so a new action needs one of these three to be usable in a tutorial
// state.
KindList TutorialState::ActionTypes() const {
    return Kinds<IStateMachineAction, ITutorialStatemachineAction, ISharedAction>();
}

KindList Transition::ConditionTypes() const {
    return Kinds<IStateMachineCondition, ITutorialStatemachineCondition, ISharedCondition>();
}

void TutorialParameter::Describe(Engine::Type<TutorialParameter>& type) {
    type.Field("parameter", &TutorialParameter::parameter).Field("value", &TutorialParameter::value);
}

void TutorialStatemachineController::Describe(Engine::Type<TutorialStatemachineController>& type) {
    type.Base<StateMachineController>().Field("id", &TutorialStatemachineController::id);
}

GraphClasses TutorialStatemachineController::Classes() const {
    // TutorialRecord::SetState and the GetTutorialStatemachine methods cast to these classes, so a
    // change here must reach them too.
    return GraphClasses::Of<TutorialStatemachine, TutorialState, Transition>();
}

void TutorialStatemachineController::SynchronizeParameters(const std::vector<TutorialParameter>& parameters) {
    // Entries are applied in list order, so of two with the same name the later is written last.
    for (const TutorialParameter& parameter : parameters) SetObject(parameter.Parameter(), parameter.Value());
}

}  // namespace Nestwell::GameLogic::Tutorial
