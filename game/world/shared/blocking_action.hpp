#pragma once

#include "engine/core/callback.hpp"
#include "framework/statemachine/action.hpp"

namespace Nestwell::GameLogic::Shared::Statemachine::Actions {

// An action whose work may end after its state was entered. WaitForFinish waits for these.
class IBlockingAction {
public:
    virtual ~IBlockingAction() = default;

    virtual bool IsFinished() const = 0;
};

class AbstractBlockingAction : public Kavo::StateMachine::SerializedAction, public virtual IBlockingAction {
public:
    static void Describe(Engine::Type<AbstractBlockingAction>& type);

    bool IsFinished() const override { return isFinished; }
    virtual void SetFinished(bool value) { isFinished = value; }

    // Call it just before the work starts, and hand the work the callback. Only with `wait` is the state held.
    [[nodiscard]] Engine::Callback<> BeginWork(bool wait);

private:
    bool isFinished = true;
};

// Tutorials, buildings and minigames all admit these.
class ISharedAction : public virtual IBlockingAction {};

class AbstractSharedAction : public AbstractBlockingAction, public ISharedAction {
public:
    static void Describe(Engine::Type<AbstractSharedAction>& type);
};

}  // namespace Nestwell::GameLogic::Shared::Statemachine::Actions

namespace Nestwell {

using GameLogic::Shared::Statemachine::Actions::AbstractBlockingAction;
using GameLogic::Shared::Statemachine::Actions::AbstractSharedAction;
using GameLogic::Shared::Statemachine::Actions::IBlockingAction;
using GameLogic::Shared::Statemachine::Actions::ISharedAction;

}  // namespace Nestwell
