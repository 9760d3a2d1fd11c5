#pragma once

#include "framework/statemachine/action.hpp"

namespace Nestwell::GameLogic::Shared::Statemachine::Conditions {

// Tutorials, buildings and minigames all admit these.
struct ISharedCondition {};

class AbstractSharedCondition : public Kavo::StateMachine::SerializedCondition, public ISharedCondition {
public:
    static void Describe(Engine::Type<AbstractSharedCondition>& type);
};

// Holds once every blocking action of the state that is to be left has finished.
class WaitForFinish final : public AbstractSharedCondition {
public:
    bool Validate() override;
};

}  // namespace Nestwell::GameLogic::Shared::Statemachine::Conditions

namespace Nestwell {

using GameLogic::Shared::Statemachine::Conditions::AbstractSharedCondition;
using GameLogic::Shared::Statemachine::Conditions::ISharedCondition;

}  // namespace Nestwell
