#pragma once

#include "framework/statemachine/state_machine.hpp"
#include "game/world/fwd.hpp"

namespace Engine {
class Sprite;
}

// The graph of a building's upgrades.
namespace Nestwell::GameLogic::World::Buildings::Statemachine {

class BuildingStatemachine : public Kavo::StateMachine::SerializedStateMachine {
public:
    // In the order they are written. Sub-machines are not searched.
    std::vector<Engine::Handle<UpgradeState>> UpgradeStates() const;
    Engine::Handle<BuildingSettings> GetBuildingSettings() const;
};

class BuildingState : public Kavo::StateMachine::SerializedState {
public:
    Engine::Handle<BuildingStatemachine> StateMachine() const { return Parent().As<BuildingStatemachine>(); }
    Kavo::StateMachine::KindList ActionTypes() const override;
};

// One level of a building. Its actions run when the level is reached, and again at every load.
class UpgradeState final : public BuildingState {
public:
    static void Describe(Engine::Type<UpgradeState>& type);

    int Level() const { return level; }
    int Costs() const { return upgradeCredits; }
    Engine::Handle<Engine::Sprite> Image() const { return image; }
    // Localization ids.
    const std::string& UpgradeName() const { return upgradeName; }
    const std::string& UpgradeDescription() const { return upgradeDescription; }
    // In a new game.
    bool Unlocked() const { return unlocked; }

private:
    int level = 0;
    int upgradeCredits = 0;
    Engine::Handle<Engine::Sprite> image;
    std::string upgradeName;
    std::string upgradeDescription;
    bool unlocked = false;
};

class Transition final : public Kavo::StateMachine::SerializedTransition {
public:
    Kavo::StateMachine::KindList ConditionTypes() const override;
};

}  // namespace Nestwell::GameLogic::World::Buildings::Statemachine
