#pragma once

#include "framework/statemachine/runtime.hpp"
#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::World::Buildings::Statemachine {

// A building's running upgrade machine. It resumes where its record says, and writes each change of state back.
class BuildingRuntime final : public Kavo::StateMachine::StateMachineRuntime {
public:
    BuildingRuntime(Engine::Handle<BuildingSettings> settings, std::shared_ptr<BuildingRecord> record);

    // Empty after Dispose.
    const std::shared_ptr<BuildingRecord>& Record() const { return record; }
    Engine::Handle<BuildingStatemachine> GetBuildingStatemachine() const;
    // Its own copy of the settings.
    Engine::Handle<BuildingSettings> BuildingInstance() const;

    void Dispose() override;
    void Start(Engine::Handle<Kavo::StateMachine::IState> initialState = {}) override;
    void SetState(Engine::Handle<Kavo::StateMachine::IState> state) override;

private:
    std::shared_ptr<BuildingRecord> record;
};

}  // namespace Nestwell::GameLogic::World::Buildings::Statemachine
