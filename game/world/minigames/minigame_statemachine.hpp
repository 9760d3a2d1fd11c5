#pragma once

#include "framework/statemachine/state_machine.hpp"
#include "game/world/fwd.hpp"

// The graph of a minigame.
namespace Nestwell::GameLogic::Minigames::Statemachine {
namespace States {

class AbstractMinigameState : public Kavo::StateMachine::SerializedState {
public:
    static void Describe(Engine::Type<AbstractMinigameState>& type);

    Engine::Handle<MinigameStatemachine> StateMachine() const;
    Kavo::StateMachine::KindList ActionTypes() const override;

protected:
    AbstractMinigameState() = default;
};

class StartState final : public AbstractMinigameState {};
class MinigameState final : public AbstractMinigameState {};
// It was played to its end, which counts for quests.
class FinishState final : public AbstractMinigameState {};
// The player has left it.
class CancelState final : public AbstractMinigameState {};

}  // namespace States

namespace Transitions {

class MinigameTransition final : public Kavo::StateMachine::SerializedTransition {
public:
    Kavo::StateMachine::KindList ConditionTypes() const override;
};

}  // namespace Transitions

class MinigameStatemachine final : public Kavo::StateMachine::SerializedStateMachine {
public:
    // The first of its own states of that kind. Sub-machines are not searched.
    Engine::Handle<States::StartState> StartState() const;
    Engine::Handle<States::FinishState> FinishState() const;
    Engine::Handle<States::CancelState> CancelState() const;

    Engine::Handle<MinigameSettings> GetMinigameSettings() const;
    Engine::Handle<MinigameRuntime> Runtime() const;
};

}  // namespace Nestwell::GameLogic::Minigames::Statemachine
