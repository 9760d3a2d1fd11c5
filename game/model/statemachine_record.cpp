/*
 * Prepares the saved form of a state machine and finds its state again by hash.
 */
#include "game/model/statemachine_record.hpp"

#include "engine/core/log.hpp"

namespace Nestwell::GameLogic {

using namespace Kavo::StateMachine;

void AbstractStatemachineRecord::Describe(Engine::Type<AbstractStatemachineRecord>& type) { DescribeAs(type); }

AbstractStatemachineRecord::AbstractStatemachineRecord(Engine::Handle<StateMachineController> asset)
    : AbstractStateMachineRecord(nullptr) {
    // Called here and not through the base constructor, during which virtual calls would not yet
    // reach this class's IsSaved.
    SynchronizeParameters(asset);
}

Engine::Handle<SerializedState> AbstractStatemachineRecord::FindSavedState(const SerializedStateMachine& machine,
                                                                           std::string_view kind) const {
    const int hash = CurrentStateUniqueHash();
    // Hash 0 means that no state was saved, which is normal and gives no warning.
    if (hash == 0) return nullptr;
    const Engine::Handle<SerializedState> state = machine.FindState(hash);
    if (!state) Engine::Log::Warning(fmt::format("Can not find saved {} state of hash {}", kind, hash), &machine);
    return state;
}

bool AbstractStatemachineRecord::IsSaved(ParameterType type) const {
    // Any other type is saved, including one added to the enum later.
    return type != ParameterType::Object && type != ParameterType::SceneObject;
}

}  // namespace Nestwell::GameLogic
