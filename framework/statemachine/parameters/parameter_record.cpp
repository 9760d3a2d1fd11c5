/*
 * Copies a parameter's identity and current values into a record and registers the fields that are
 * saved. SerializedParameter::InitializeFromRecord is the way back for the values; it does not
 * restore the name, hash or type.
 */
#include "framework/statemachine/parameters/parameter_record.hpp"

#include "framework/foundation/serialization/serializable.hpp"

namespace Kavo::StateMachine::Parameters {

void ParameterRecord::Describe(Engine::Type<ParameterRecord>& type) {
    Serialization::Serializable(type)
        .Field("name", &ParameterRecord::name)
        .Field("hash", &ParameterRecord::hash)
        .Field("type", &ParameterRecord::type)
        .Field("boolValue", &ParameterRecord::boolValue)
        .Field("intValue", &ParameterRecord::intValue)
        .Field("floatValue", &ParameterRecord::floatValue)
        .Field("stringValue", &ParameterRecord::stringValue)
        .Field("vector2Value", &ParameterRecord::vector2Value)
        .Field("vector3Value", &ParameterRecord::vector3Value)
        .Field("quaternionValue", &ParameterRecord::quaternionValue)
        .Field("colorValue", &ParameterRecord::colorValue);
}

void ParameterRecord::InitializeFromParameter(const SerializedParameter& parameter) {
    name = parameter.Name();
    hash = parameter.Hash();
    type = parameter.Type();
    // The getters give run-time values in play mode, so a value changed by Set is recorded rather
    // than its default.
    boolValue = parameter.BoolValue();
    intValue = parameter.IntValue();
    floatValue = parameter.FloatValue();
    stringValue = parameter.StringValue();
    // The vectors, quaternion and color change here to their Serialized forms;
    // InitializeFromRecord turns them back with ToVector2 and its like.
    vector2Value = parameter.Vector2Value();
    vector3Value = parameter.Vector3Value();
    quaternionValue = parameter.QuaternionValue();
    colorValue = parameter.ColorValue();
    // With no run-time object, the getter falls back to the default one, and that is what the
    // record holds.
    objectValue = parameter.ObjectValue();
    // This read ties records to play mode: it throws PlayingOnlyException elsewhere, while the
    // getters above would just give defaults.
    instanceValue = parameter.InstanceValue();
}

}  // namespace Kavo::StateMachine::Parameters
