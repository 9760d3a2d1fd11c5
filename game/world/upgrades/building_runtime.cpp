/*
 * Keeps a building's running machine and its saved record in step: parameters are initialized from
 * the record, Start prefers the saved state, and SetState records where the machine arrived.
 * Without a record the machine still runs, but nothing is resumed or written.
 */
#include "game/world/upgrades/building_runtime.hpp"

#include "game/world/buildings/building_record.hpp"
#include "game/world/upgrades/building_statemachine.hpp"

namespace Nestwell::GameLogic::World::Buildings::Statemachine {

using Kavo::StateMachine::IState;

BuildingRuntime::BuildingRuntime(Engine::Handle<BuildingSettings> settings, std::shared_ptr<BuildingRecord> record)
    : StateMachineRuntime(settings), record(std::move(record)) {
    // The parameter `record` hides the member and has been moved from by now, so the body must go
    // through Record().
    if (Record()) Controller()->InitializeParameters(Record()->Parameters());
}

Engine::Handle<BuildingStatemachine> BuildingRuntime::GetBuildingStatemachine() const {
    return StateMachine().As<BuildingStatemachine>();
}

Engine::Handle<BuildingSettings> BuildingRuntime::BuildingInstance() const {
    return Controller().As<BuildingSettings>();
}

void BuildingRuntime::Dispose() {
    // The base goes first, while Record() still answers for whatever it runs.
    StateMachineRuntime::Dispose();
    record.reset();
}

void BuildingRuntime::Start(Engine::Handle<IState> initialState) {
    const auto saved = record ? record->FindSavedState(*StateMachine(), "building") : nullptr;
    // A null result, as for a building never saved, falls back to the caller's state.
    StateMachineRuntime::Start(saved ? saved : initialState);
}

// An action of `state` may have moved the machine on, so it is the current state that is recorded.
void BuildingRuntime::SetState(Engine::Handle<IState> state) {
    StateMachineRuntime::SetState(state);
    if (record) record->SetState(State().As<BuildingState>());
}

}  // namespace Nestwell::GameLogic::World::Buildings::Statemachine
