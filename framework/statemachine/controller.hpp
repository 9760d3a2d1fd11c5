#pragma once

#include "framework/statemachine/graphs/graph_controller.hpp"
#include "framework/statemachine/parameters/parameter_access.hpp"
#include "framework/statemachine/parameters/parameter_record.hpp"
#include "framework/statemachine/state_machine.hpp"

namespace Kavo::StateMachine {

// The classes that one kind of asset is built from.
struct GraphClasses {
    // A state in content is a State, unless its `type` names another subclass of StateBase.
    template <class Machine, class State, class Transition, class StateBase = State>
    static GraphClasses Of() {
        return {Engine::TypeOf<Machine>(), Engine::TypeOf<State>(), Engine::TypeOf<Transition>(), typeid(StateBase)};
    }

    const Engine::TypeInfo& machine;
    const Engine::TypeInfo& state;
    const Engine::TypeInfo& transition;
    const std::type_info& stateBase;
};

// A state-machine asset: a root machine and its parameters. Only clones of it run.
// A subclass describes its own fields and supplies Id and Classes.
class StateMachineController : public Graphs::GraphController, public ParameterAccess<StateMachineController> {
public:
    using ParameterList = std::vector<Engine::Handle<SerializedParameter>>;

    static void Describe(Engine::Type<StateMachineController>& type);

    static void OnInvalidateController(Engine::Handle<StateMachineController> controller);
    static void OnInvalidateParameterName(Engine::Handle<StateMachineController> controller, const std::string& oldName,
                                          const std::string& newName);

    virtual GraphClasses Classes() const;

    Engine::Handle<SerializedStateMachine> StateMachine() const { return Graph().As<SerializedStateMachine>(); }
    void SetStateMachine(Engine::Handle<SerializedStateMachine> machine) { SetGraph(machine); }

    // The runtime that owns this clone; none on the asset.
    Engine::Handle<StateMachineRuntime> Runtime() const { return runtime; }
    void SetRuntime(Engine::Handle<StateMachineRuntime> value) { runtime = value; }

    int ParameterCount() const { return static_cast<int>(parameterList.size()); }
    bool ValidateParameterIndex(int index) const { return index >= 0 && index < ParameterCount(); }
    // Out of range, the first throws and the second gives none.
    Engine::Handle<SerializedParameter> GetParameterAt(int index) const { return parameterList.at(index); }
    Engine::Handle<SerializedParameter> GetSerializedParameter(int index) const;

    // The index of the first match, or -1.
    int FindParameter(ParameterKey key) const;
    bool HasParameter(ParameterKey key) const { return FindParameter(key) != -1; }
    Engine::Handle<SerializedParameter> GetParameter(ParameterKey key) const;
    ParameterList GetParameters() const;
    ParameterList GetParameters(ParameterType type) const;
    ParameterList FindParameters(const std::function<bool(const SerializedParameter&)>& predicate) const;

    // An unknown parameter is no error: it reads as the fallback and ignores writes.
    template <class T>
    T Get(ParameterKey key) const {
        const Engine::Handle<SerializedParameter> parameter = GetParameter(key);
        return parameter ? parameter->Get<T>() : FallbackValue<T>();
    }

    template <class T>
    void Set(ParameterKey key, T value) {
        if (const Engine::Handle<SerializedParameter> parameter = GetParameter(key)) parameter->Set(std::move(value));
    }

    // Restores saved values by name. Records that match no parameter are skipped.
    void InitializeParameters(const ParameterRecordList& records);

    SlotList CollectObjectsUsingParameters() const;
    Graphs::GraphParts CollectObjectsUsingParameter(std::string_view name) const;

    // For design tools.
    Engine::Multicast<int> OnRemovedParameter;
    Engine::Multicast<const std::string&, const std::string&> OnParameterRenamed;
    Engine::Multicast<> OnControllerDirty;

protected:
    void CollectParts(Graphs::GraphParts& parts) const override;

private:
    friend class GraphReader;

    ParameterList parameterList;
    Engine::Handle<StateMachineRuntime> runtime;
};

using IStateMachineController = StateMachineController;

}  // namespace Kavo::StateMachine
