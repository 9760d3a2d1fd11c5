/*
 * Gives a minigame's graph typed access to its special states, its settings and its runtime, and
 * limits which actions and conditions may be used in it. Nothing is cached: each getter searches
 * the nodes or follows the links from the graph to its controller anew.
 */
#include "game/world/minigames/minigame_statemachine.hpp"

#include "game/world/minigames/minigame_action.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/shared/shared_condition.hpp"

namespace Nestwell::GameLogic::Minigames::Statemachine {
namespace {

using Kavo::StateMachine::KindList;
using Kavo::StateMachine::Kinds;

// The cast yields an empty handle for a node of another kind, which is passed over. With two
// states of the same kind the one earlier in the node list wins, and without any the result is
// null.
template <class State>
Engine::Handle<State> FirstOfKind(const Kavo::Graphs::NodeList& nodes) {
    for (const auto& node : nodes) {
        if (const auto state = node.As<State>()) return state;
    }
    return nullptr;
}

}  // namespace

void States::AbstractMinigameState::Describe(Engine::Type<AbstractMinigameState>& type) {
    type.Base<SerializedState>();
}

Engine::Handle<MinigameStatemachine> States::AbstractMinigameState::StateMachine() const {
    return Parent().As<MinigameStatemachine>();
}

KindList States::AbstractMinigameState::ActionTypes() const {
    return Kinds<Kavo::StateMachine::IStateMachineAction, IMinigameStatemachineAction, ISharedAction>();
}

KindList Transitions::MinigameTransition::ConditionTypes() const {
    return Kinds<Kavo::StateMachine::IStateMachineCondition, IMinigameStatemachineCondition, ISharedCondition>();
}

Engine::Handle<States::StartState> MinigameStatemachine::StartState() const {
    return FirstOfKind<States::StartState>(Nodes());
}

Engine::Handle<States::FinishState> MinigameStatemachine::FinishState() const {
    return FirstOfKind<States::FinishState>(Nodes());
}

Engine::Handle<States::CancelState> MinigameStatemachine::CancelState() const {
    return FirstOfKind<States::CancelState>(Nodes());
}

Engine::Handle<MinigameSettings> MinigameStatemachine::GetMinigameSettings() const {
    return Controller().As<MinigameSettings>();
}

// Goes from the graph to its controller and from there to the runtime. It is null when the
// controller is not a MinigameSettings or its runtime is not a MinigameRuntime.
Engine::Handle<MinigameRuntime> MinigameStatemachine::Runtime() const {
    const auto settings = GetMinigameSettings();
    return settings ? settings->Runtime().As<MinigameRuntime>() : nullptr;
}

}  // namespace Nestwell::GameLogic::Minigames::Statemachine
