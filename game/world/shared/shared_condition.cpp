/*
 * Lets a transition wait for the blocking actions of its source state.
 */
#include "game/world/shared/shared_condition.hpp"

#include "framework/statemachine/state_machine.hpp"
#include "game/world/shared/blocking_action.hpp"

namespace Nestwell::GameLogic::Shared::Statemachine::Conditions {

void AbstractSharedCondition::Describe(Engine::Type<AbstractSharedCondition>& type) {
    type.Base<SerializedCondition>();
}

bool WaitForFinish::Validate() {
    const auto state = Parent()->Source().As<Kavo::StateMachine::SerializedState>();
    // Without such a source state there is nothing to wait for.
    if (!state) return true;

    bool areFinished = true;
    for (int index = 0; index < state->NumActions(); ++index) {
        // Actions of other kinds are skipped, so a state without blocking actions can be left at
        // once.
        if (const auto action = state->GetActionAt(index).As<IBlockingAction>()) areFinished &= action->IsFinished();
    }
    return areFinished;
}

}  // namespace Nestwell::GameLogic::Shared::Statemachine::Conditions
