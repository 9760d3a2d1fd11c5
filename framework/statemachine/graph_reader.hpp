#pragma once

#include "engine/assets/content_reader.hpp"
#include "framework/statemachine/controller.hpp"

namespace Kavo::StateMachine {

// Builds a state-machine asset of any kind from its content; docs/content.md gives the form. A part with a mistake in
// it is reported and left out.
class GraphReader {
public:
    static void Read(StateMachineController& asset, const Engine::ContentNode& node, Engine::ContentReader& reader);

    // Saved games find their state by the hash of this, so it must never change.
    static std::string StateGuid(std::string_view assetId, std::string_view key);

    // For the readers of slots.
    static bool NamesParameter(const Engine::ContentNode& node);
    static Engine::Handle<SerializedParameter> FindParameter(const Engine::ContentNode& node,
                                                             Engine::ContentReader& reader);
    static void ExpectedParameter(const Engine::ContentNode& node, Engine::ContentReader& reader);

private:
    using Node = Engine::ContentNode;

    // A state or a sub-machine: something that a transition can lead to.
    struct Place {
        const Node* node;
        SerializedStateMachine* parent;
        std::string name;
        std::string key;
        SerializedState* state = nullptr;
        SerializedStateMachine* machine = nullptr;
    };

    GraphReader(StateMachineController& asset, Engine::ContentReader& reader)
        : asset(asset), reader(reader), classes(asset.Classes()) {}

    void ReadAsset(const Node& node);
    void ReadParameters(const Node& node);

    // The first pass makes all places, so that the second can refer to any of them.
    void MakePlaces(const Node& node, SerializedStateMachine& machine);
    void MakeState(const Node& node, SerializedStateMachine& parent);
    void MakeMachine(const Node& node, SerializedStateMachine& parent);
    std::string ReadName(const Node& node);
    void CheckIdentity(const Place& place);

    void FillMachine(const Node& node, SerializedStateMachine& machine);
    void FillSubMachine(const Place& place);
    void FillState(const Place& place);
    void ReadDefault(const Node& node, SerializedStateMachine& machine);
    std::vector<SerializedTransition*> ReadTransitions(const Node& owner, std::string_view key,
                                                       SerializedStateMachine& scope);
    bool ReadTransition(const Node& node, SerializedTransition& transition, SerializedStateMachine& scope);
    SerializedCondition* ReadCondition(const Node& node, const KindList& kinds, SerializedStateMachine& scope);
    ParameterUser* ReadUser(const Node& node, const std::type_info& base, const KindList& kinds,
                            SerializedStateMachine& scope);
    const Engine::TypeInfo* FindAdmitted(const Node& where, const std::string& name, const std::type_info& base,
                                         const KindList& kinds);

    void ReadOwnFields(const Node& node, Engine::Object& object, Engine::ContentReader::Keys handled);
    void ApplyMarks(const Node& fields, Engine::Object& object, SerializedStateMachine& scope);
    void CheckForm(const Node& slot, ParameterAttribute::Type allowed);
    const Place* FindPlace(const Node& name, SerializedStateMachine& scope);
    SerializedState* FindState(const Node& name, SerializedStateMachine& scope);

    template <class T>
    T& Make(const Engine::TypeInfo& type, std::string name, const Node& where);

    StateMachineController& asset;
    Engine::ContentReader& reader;
    const GraphClasses classes;
    std::vector<Place> places;
};

}  // namespace Kavo::StateMachine
