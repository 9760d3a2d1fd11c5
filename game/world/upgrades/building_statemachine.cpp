/*
 * Answers questions about the upgrade graph: which of its nodes are levels, which settings it runs
 * for, and which kinds of actions and conditions its states and transitions accept.
 */
#include "game/world/upgrades/building_statemachine.hpp"

#include "engine/render/sprite.hpp"
#include "game/world/buildings/building_settings.hpp"
#include "game/world/shared/shared_condition.hpp"
#include "game/world/upgrades/building_actions.hpp"

namespace Nestwell::GameLogic::World::Buildings::Statemachine {

using Kavo::StateMachine::KindList;
using Kavo::StateMachine::Kinds;

// Picks out the nodes that are levels and passes over other kinds of state. The list is built anew
// at each call.
std::vector<Engine::Handle<UpgradeState>> BuildingStatemachine::UpgradeStates() const {
    std::vector<Engine::Handle<UpgradeState>> states;
    for (const auto& node : Nodes()) {
        if (const auto state = node.As<UpgradeState>()) states.push_back(state);
    }
    return states;
}

// Empty when the machine's controller is something other than building settings.
Engine::Handle<BuildingSettings> BuildingStatemachine::GetBuildingSettings() const {
    return Controller().As<BuildingSettings>();
}

// Three groups: general actions, those marked for buildings, and those shared between graphs. An
// action with none of these markers is not listed.
KindList BuildingState::ActionTypes() const {
    return Kinds<Kavo::StateMachine::IStateMachineAction, IBuildingStatemachineAction, ISharedAction>();
}

void UpgradeState::Describe(Engine::Type<UpgradeState>& type) {
    type.Base<BuildingState>()
        .Field("level", &UpgradeState::level)
        .Field("upgradeCredits", &UpgradeState::upgradeCredits)
        .Field("image", &UpgradeState::image)
        .Field("upgradeName", &UpgradeState::upgradeName)
        .Field("upgradeDescription", &UpgradeState::upgradeDescription)
        .Field("unlocked", &UpgradeState::unlocked);
}

// The counterpart of BuildingState::ActionTypes for conditions, with the same three groups.
KindList Transition::ConditionTypes() const {
    return Kinds<Kavo::StateMachine::IStateMachineCondition, IBuildingStatemachineCondition, ISharedCondition>();
}

}  // namespace Nestwell::GameLogic::World::Buildings::Statemachine
