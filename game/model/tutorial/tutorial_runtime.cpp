/*
 * Lets a state machine resume from a record and write its progress back. The constructor loads the
 * parameters, Start picks the first state, SetState offers later ones to the record, and Dispose
 * cuts the tie. Without a record the machine still runs, but nothing is kept.
 */
#include "game/model/tutorial/tutorial_runtime.hpp"

namespace Nestwell::GameLogic::Tutorial {

using Engine::Handle;
using Kavo::StateMachine::SerializedState;

TutorialRuntime::TutorialRuntime(Handle<TutorialStatemachineController> asset, std::shared_ptr<TutorialRecord> saved)
    : StateMachineRuntime(asset), record(std::move(saved)) {
    if (record) Controller()->InitializeParameters(record->Parameters());
}

Handle<TutorialStatemachine> TutorialRuntime::GetTutorialStatemachine() const {
    return StateMachine().As<TutorialStatemachine>();
}

Handle<TutorialStatemachineController> TutorialRuntime::StatemachineInstance() const {
    return Controller().As<TutorialStatemachineController>();
}

void TutorialRuntime::Start(Handle<SerializedState> initialState) {
    // A state found in the record wins; initialState serves when none is found or there is no
    // record.
    const Handle<SerializedState> saved = record ? record->FindSavedState(*StateMachine(), "tutorial") : nullptr;
    StateMachineRuntime::Start(saved ? saved : initialState);
}

void TutorialRuntime::SetState(Handle<SerializedState> state) {
    // Say hash 7 is on record and entering A moves on to the saved state B with hash 22: the inner
    // call records 22, so the outer one sees that 7 has changed and does not put A back.
    const int recorded = record ? record->CurrentStateUniqueHash() : 0;
    StateMachineRuntime::SetState(state);
    // An entry action may have disposed this, or moved on to a later saved state.
    if (record && record->CurrentStateUniqueHash() == recorded) record->SetState(state);
}

void TutorialRuntime::Dispose() {
    // The record is dropped only after the base's Dispose, so code run by that can still read it.
    StateMachineRuntime::Dispose();
    record.reset();
}

}  // namespace Nestwell::GameLogic::Tutorial
