/*
 * Sets apart what belongs in a building's graph: empty marker types that states and transitions
 * name in their lists of kinds, and base classes that narrow Runtime() to the building's own.
 */
#pragma once

#include "game/world/fwd.hpp"
#include "game/world/shared/blocking_action.hpp"

namespace Engine {
class TypeRegistry;
}

// The actions and conditions that only a building's graph admits.
namespace Nestwell::GameLogic::World::Buildings::Statemachine {

// Virtual, so that a class reaching IBlockingAction by a second virtual path holds it once.
class IBuildingStatemachineAction : public virtual IBlockingAction {};
struct IBuildingStatemachineCondition {};

namespace Actions {

class AbstractAction : public AbstractBlockingAction, public IBuildingStatemachineAction {
public:
    static void Describe(Engine::Type<AbstractAction>& type);

    // Hides the inherited Runtime() and does not override it.
    Engine::Handle<BuildingRuntime> Runtime() const;
};

}  // namespace Actions

namespace Conditions {

class AbstractCondition : public Kavo::StateMachine::SerializedCondition, public IBuildingStatemachineCondition {
public:
    static void Describe(Engine::Type<AbstractCondition>& type);

    Engine::Handle<BuildingRuntime> Runtime() const;
};

}  // namespace Conditions

void RegisterBuildingActions(Engine::TypeRegistry& types);

}  // namespace Nestwell::GameLogic::World::Buildings::Statemachine
