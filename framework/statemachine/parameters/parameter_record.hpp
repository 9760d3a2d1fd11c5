#pragma once

#include "framework/foundation/serialization/serialized_values.hpp"
#include "framework/statemachine/parameters/serialized_parameter.hpp"

namespace Kavo::StateMachine::Parameters {

// The saved form of a parameter: all its current values, whatever its type. It can be made only in play mode.
struct ParameterRecord {
    static void Describe(Engine::Type<ParameterRecord>& type);

    ParameterRecord() = default;
    explicit ParameterRecord(const SerializedParameter& parameter) { InitializeFromParameter(parameter); }

    void InitializeFromParameter(const SerializedParameter& parameter);

    // The field that holds a T.
    template <class T>
    auto& Field() {
        if constexpr (std::is_same_v<T, AnyInstance>)
            return instanceValue;
        else
            return ValueField<T>(*this);
    }

    std::string name;
    int hash = 0;
    ParameterType type = ParameterType::Bool;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Serialization::SerializedVector2 vector2Value;
    Serialization::SerializedVector3 vector3Value;
    Serialization::SerializedQuaternion quaternionValue;
    Serialization::SerializedColor colorValue;
    // These two are not saved.
    Engine::Handle<Engine::Object> objectValue;
    AnyInstance instanceValue;
};

using ParameterRecordList = std::vector<std::shared_ptr<ParameterRecord>>;

}  // namespace Kavo::StateMachine::Parameters
