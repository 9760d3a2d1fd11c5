#pragma once

#include "framework/statemachine/record.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic {

// The saved state of a building's or a tutorial's machine. Parameters that hold engine objects get no record.
class AbstractStatemachineRecord : public Kavo::StateMachine::AbstractStateMachineRecord {
public:
    static void Describe(Engine::Type<AbstractStatemachineRecord>& type);

    // Starts with the asset's default values and no state.
    explicit AbstractStatemachineRecord(Engine::Handle<Kavo::StateMachine::StateMachineController> asset);
    explicit AbstractStatemachineRecord(Kavo::Serialization::ForReading reading)
        : AbstractStateMachineRecord(reading) {}

    // The saved state in a running machine. Empty when none was saved or, with a warning that names the
    // kind of machine, when it is gone.
    Engine::Handle<Kavo::StateMachine::SerializedState> FindSavedState(
        const Kavo::StateMachine::SerializedStateMachine& machine, std::string_view kind) const;

private:
    bool IsSaved(Kavo::StateMachine::ParameterType type) const final;
};

}  // namespace Nestwell::GameLogic
