#pragma once

#include "framework/statemachine/runtime.hpp"
#include "game/model/tutorial/tutorial_record.hpp"

namespace Nestwell::GameLogic::Tutorial {

// The running machine of one tutorial. It starts from its record, and keeps that up to date.
class TutorialRuntime final : public Kavo::StateMachine::StateMachineRuntime {
public:
    TutorialRuntime(Engine::Handle<TutorialStatemachineController> asset, std::shared_ptr<TutorialRecord> record);

    // Null once it is disposed.
    const std::shared_ptr<TutorialRecord>& Record() const { return record; }
    Engine::Handle<TutorialStatemachine> GetTutorialStatemachine() const;
    Engine::Handle<TutorialStatemachineController> StatemachineInstance() const;

    // The record's state, when there is one, comes before `initialState`.
    void Start(Engine::Handle<Kavo::StateMachine::SerializedState> initialState = {}) override;
    void SetState(Engine::Handle<Kavo::StateMachine::SerializedState> state) override;
    void Dispose() override;

private:
    std::shared_ptr<TutorialRecord> record;
};

}  // namespace Nestwell::GameLogic::Tutorial
