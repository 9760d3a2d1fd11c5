/*
 * Implements the parameter list of a state-machine asset and the queries over its graph. Lookups
 * by key run through FindParameter, a linear search that gives an index, and
 * GetSerializedParameter turns that index into a handle. Filtered lists run through
 * FindParameters. Slots in the list may be empty, and both searches skip them. Queries about the
 * users of parameters are passed on to the root machine.
 */
#include "framework/statemachine/controller.hpp"

#include "framework/statemachine/graph_reader.hpp"

namespace Kavo::StateMachine {

using Engine::Handle;

void StateMachineController::Describe(Engine::Type<StateMachineController>& type) {
    type.Base<GraphController>()
        .Field("parameterList", &StateMachineController::parameterList)
        .Reader(&GraphReader::Read);
}

void StateMachineController::OnInvalidateController(Handle<StateMachineController> controller) {
    // OnControllerDirty is an event, so this call notifies its subscribers. A null controller is
    // ignored.
    if (controller) controller->OnControllerDirty();
}

void StateMachineController::OnInvalidateParameterName(Handle<StateMachineController> controller,
                                                       const std::string& oldName, const std::string& newName) {
    if (controller) controller->OnParameterRenamed(oldName, newName);
}

GraphClasses StateMachineController::Classes() const {
    // No separate state base is given, so SerializedState serves as both the default state class
    // and the base.
    return GraphClasses::Of<SerializedStateMachine, SerializedState, SerializedTransition>();
}

Handle<SerializedParameter> StateMachineController::GetSerializedParameter(int index) const {
    return ValidateParameterIndex(index) ? parameterList[index] : nullptr;
}

int StateMachineController::FindParameter(ParameterKey key) const {
    for (int i = 0; i < ParameterCount(); ++i) {
        // An empty slot is skipped but still counted, so the index fits parameterList: a match
        // behind one empty slot gives 1.
        const SerializedParameter* parameter = parameterList[i].Get();
        if (parameter && key.Matches(parameter->Name(), parameter->Hash())) return i;
    }
    return -1;
}

Handle<SerializedParameter> StateMachineController::GetParameter(ParameterKey key) const {
    // For an unknown key the index is -1, which GetSerializedParameter rejects as out of range, so
    // the result is null.
    return GetSerializedParameter(FindParameter(key));
}

StateMachineController::ParameterList StateMachineController::GetParameters() const {
    return FindParameters([](const SerializedParameter&) { return true; });
}

StateMachineController::ParameterList StateMachineController::GetParameters(ParameterType type) const {
    return FindParameters([type](const SerializedParameter& parameter) { return parameter.Type() == type; });
}

// The result keeps the order of parameterList and holds no null handles, so callers can use its
// entries without a check.
StateMachineController::ParameterList StateMachineController::FindParameters(
    const std::function<bool(const SerializedParameter&)>& predicate) const {
    ParameterList found;
    for (const Handle<SerializedParameter> parameter : parameterList) {
        if (parameter && predicate(*parameter)) found.push_back(parameter);
    }
    return found;
}

void StateMachineController::InitializeParameters(const ParameterRecordList& records) {
    for (const std::shared_ptr<ParameterRecord>& record : records) {
        if (!record) continue;
        // If several parameters match the name, only the first gets the record, because the search
        // stops there.
        if (const Handle<SerializedParameter> parameter = GetParameter(record->name))
            parameter->InitializeFromRecord(*record);
    }
}

SlotList StateMachineController::CollectObjectsUsingParameters() const {
    SlotList list;
    // Needs a root machine to be set, since the handle is used without a check.
    StateMachine()->CollectObjectsUsingParameters(list);
    return list;
}

Graphs::GraphParts StateMachineController::CollectObjectsUsingParameter(std::string_view name) const {
    Graphs::GraphParts list;
    StateMachine()->CollectObjectsUsingParameter(name, list);
    return list;
}

void StateMachineController::CollectParts(Graphs::GraphParts& parts) const {
    // Appends, so parts already in the list stay. Empty slots are copied along with the rest.
    parts.insert(parts.end(), parameterList.begin(), parameterList.end());
    GraphController::CollectParts(parts);
}

}  // namespace Kavo::StateMachine
