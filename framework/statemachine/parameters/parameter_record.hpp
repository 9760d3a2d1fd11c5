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
        if constexpr (std::is_same_v<T, bool>) return boolValue;
        if constexpr (std::is_same_v<T, int>) return intValue;
        if constexpr (std::is_same_v<T, float>) return floatValue;
        if constexpr (std::is_same_v<T, std::string>) return stringValue;
        if constexpr (std::is_same_v<T, Engine::Vector2>) return vector2Value;
        if constexpr (std::is_same_v<T, Engine::Vector3>) return vector3Value;
        if constexpr (std::is_same_v<T, Engine::Quaternion>) return quaternionValue;
        if constexpr (std::is_same_v<T, Engine::Color>) return colorValue;
        if constexpr (std::is_same_v<T, Engine::Handle<Engine::Object>>) return objectValue;
        if constexpr (std::is_same_v<T, AnyInstance>) return instanceValue;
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
