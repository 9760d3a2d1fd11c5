#pragma once

#include "framework/foundation/collections/dictionary.hpp"
#include "framework/foundation/serialization/serialized_unique.hpp"
#include "framework/statemachine/controller.hpp"

namespace Kavo::StateMachine {

// The saved state of one machine: its parameters' values and the GUID hash of its state. While the machine runs, the
// record reads through it, writes to both, and takes its values before every save.
class AbstractStateMachineRecord : public Serialization::SerializedUnique,
                                   public ParameterAccess<AbstractStateMachineRecord> {
public:
    static void Describe(Engine::Type<AbstractStateMachineRecord>& type);

    explicit AbstractStateMachineRecord(Engine::Handle<StateMachineController> statemachineController);
    explicit AbstractStateMachineRecord(Serialization::ForReading reading) : SerializedUnique(reading) {}

    // The clone that the live machine runs on, or none.
    virtual Engine::Handle<StateMachineController> GetController() const = 0;

    // 0 for none.
    int CurrentStateUniqueHash() const { return currentStateUniqueHash; }
    virtual void SetState(Engine::Handle<SerializedState> state);
    virtual void Reset();

    const ParameterRecordList& Parameters() const { return parameters; }
    std::shared_ptr<ParameterRecord> GetParameterAt(int index) const { return parameters.at(index); }
    // The last match. Null, with a warning, when there is none.
    std::shared_ptr<ParameterRecord> FindParameter(ParameterKey key) const;
    void SynchronizeParameters(Engine::Handle<StateMachineController> controller);

    template <class T>
    T Get(ParameterKey key) const {
        if (const Engine::Handle<StateMachineController> controller = GetController()) return controller->Get<T>(key);
        const std::shared_ptr<ParameterRecord> record = FindParameter(key);
        if (!record) return FallbackValue<T>();
        return record->Field<T>();
    }

    template <class T>
    void Set(ParameterKey key, const T& value) {
        if (const Engine::Handle<StateMachineController> controller = GetController()) controller->Set(key, value);
        if (const std::shared_ptr<ParameterRecord> record = FindParameter(key)) record->Field<T>() = value;
    }

    // None when there is neither a live machine nor such a record.
    std::optional<std::string> GetString(ParameterKey key) const;

protected:
    // Whether parameters of that type get a record. A subclass that overrides it synchronizes again in its constructor.
    virtual bool IsSaved(ParameterType type) const;
    virtual void OnSerializing();
    virtual void OnDeserialized();

    // Lists the fields as T's own, for a subclass that is saved as a direct subclass of SerializedUnique.
    template <class T>
    static void DescribeAs(Engine::Type<T>& type) {
        using Record = AbstractStateMachineRecord;
        Serialization::Serializable(type)
            .template Base<SerializedUnique>()
            .Field("parameters", &Record::parameters)
            .Field("currentStateUniqueHash", &Record::currentStateUniqueHash)
            .Field("stringParameterDictionary", &Record::stringParameterDictionary)
            .Field("intParameterDictionary", &Record::intParameterDictionary)
            .Message(Serialization::BeforeWriting, &Record::OnSerializing)
            .Message(Serialization::AfterReading, &Record::OnDeserialized);
    }

private:
    void IndexParameters();

    ParameterRecordList parameters;
    int currentStateUniqueHash = 0;
    Dictionary<std::string, std::shared_ptr<ParameterRecord>> stringParameterDictionary;
    Dictionary<int, std::shared_ptr<ParameterRecord>> intParameterDictionary;
};

using IStateMachineRecord = AbstractStateMachineRecord;

}  // namespace Kavo::StateMachine
