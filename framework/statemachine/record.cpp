/*
 * Keeps a saveable copy of a machine's parameter values together with the hash of its current
 * state. The list is the source; the two dictionaries index the same record objects by name and by
 * hash, so a change of the list has to end in IndexParameters. SynchronizeParameters refills the
 * list from a controller, on construction and again before a live machine is saved.
 */
#include "framework/statemachine/record.hpp"

#include "engine/core/log.hpp"

namespace Kavo::StateMachine {

using Engine::Handle;

void AbstractStateMachineRecord::Describe(Engine::Type<AbstractStateMachineRecord>& type) { DescribeAs(type); }

AbstractStateMachineRecord::AbstractStateMachineRecord(Handle<StateMachineController> statemachineController) {
    // The virtual call to IsSaved made from here reaches this class's version, not an override in
    // a subclass.
    SynchronizeParameters(statemachineController);
}

void AbstractStateMachineRecord::SetState(Handle<SerializedState> state) {
    currentStateUniqueHash = state ? state->GuidHash() : SerializedState::InvalidGuidHash;
}

void AbstractStateMachineRecord::Reset() {
    currentStateUniqueHash = SerializedState::InvalidGuidHash;
    SynchronizeParameters(nullptr);
}

std::shared_ptr<ParameterRecord> AbstractStateMachineRecord::FindParameter(ParameterKey key) const {
    const auto* found =
        key.isHash ? intParameterDictionary.Find(key.hash) : stringParameterDictionary.Find(std::string(key.name));
    if (found) return *found;
    Engine::Log::Warning(key.isHash ? fmt::format("Parameter with hash: {} cannot be found!", key.hash)
                                    : fmt::format("Parameter: {} cannot be found!", key.name));
    return nullptr;
}

void AbstractStateMachineRecord::SynchronizeParameters(Handle<StateMachineController> controller) {
    // New records replace the old ones, so a pointer taken from FindParameter earlier is no longer
    // the one that Set writes to.
    parameters.clear();
    if (controller) {
        for (const Handle<SerializedParameter> parameter : controller->GetParameters()) {
            if (IsSaved(parameter->Type())) parameters.push_back(std::make_shared<ParameterRecord>(*parameter));
        }
    }
    IndexParameters();
}

std::optional<std::string> AbstractStateMachineRecord::GetString(ParameterKey key) const {
    // Without a live machine, this lookup keeps an absent parameter from coming back as a fallback
    // value.
    if (!GetController() && !FindParameter(key)) return std::nullopt;
    return Get<std::string>(key);
}

bool AbstractStateMachineRecord::IsSaved(ParameterType type) const {
    return type != ParameterType::Object && type != ParameterType::SceneObject && type != ParameterType::Instance;
}

void AbstractStateMachineRecord::OnSerializing() {
    if (const Handle<StateMachineController> controller = GetController()) SynchronizeParameters(controller);
}

void AbstractStateMachineRecord::OnDeserialized() {
    // IndexParameters dereferences each entry, so empty ones have to go first.
    std::erase(parameters, nullptr);
    IndexParameters();
}

void AbstractStateMachineRecord::IndexParameters() {
    stringParameterDictionary.Clear();
    intParameterDictionary.Clear();
    for (const std::shared_ptr<ParameterRecord>& record : parameters) {
        // Of two records with the same name, the later one takes the entry, while both stay in the
        // list.
        stringParameterDictionary[record->name] = record;
        intParameterDictionary[record->hash] = record;
    }
}

}  // namespace Kavo::StateMachine
