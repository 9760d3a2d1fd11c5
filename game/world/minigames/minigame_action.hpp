#pragma once

#include "game/world/fwd.hpp"
#include "game/world/shared/blocking_action.hpp"

// The bases of the actions and conditions that only a minigame's graph admits.
namespace Nestwell::GameLogic::Minigames::Statemachine {

class IMinigameStatemachineAction : public virtual IBlockingAction {};
struct IMinigameStatemachineCondition {};

namespace Actions {

class AbstractAction : public AbstractBlockingAction, public IMinigameStatemachineAction {
public:
    static void Describe(Engine::Type<AbstractAction>& type);

    Engine::Handle<MinigameRuntime> Runtime() const;
};

namespace Animals {

class AbstractAnimalAction : public AbstractAction {
public:
    static void Describe(Engine::Type<AbstractAnimalAction>& type);

    // Empty when the parameter holds no animal.
    std::shared_ptr<AnimalRecord> GetAnimalRecord() const;
    // Empty too while the animal is not in the scene.
    std::shared_ptr<AnimalController> GetAnimalController() const;

private:
    Kavo::StateMachine::Parameters::InstanceParameter animal;
};

}  // namespace Animals

namespace World::Buildings {

class AbstractEnclosureAction : public AbstractAction {
public:
    static void Describe(Engine::Type<AbstractEnclosureAction>& type);

    // Empty when the parameter holds no enclosure.
    std::shared_ptr<EnclosureRecord> GetEnclosureRecord() const;

private:
    Kavo::StateMachine::Parameters::InstanceParameter enclosure;
};

class AbstractBuildingAction : public AbstractAction {};

}  // namespace World::Buildings
}  // namespace Actions

namespace Conditions {

class AbstractMinigameCondition : public Kavo::StateMachine::SerializedCondition,
                                  public IMinigameStatemachineCondition {
public:
    static void Describe(Engine::Type<AbstractMinigameCondition>& type);

    Engine::Handle<MinigameRuntime> Runtime() const;
};

}  // namespace Conditions
}  // namespace Nestwell::GameLogic::Minigames::Statemachine
