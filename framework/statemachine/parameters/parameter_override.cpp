/*
 * Builds overrides of parameter values, from a content entry or from a parameter's defaults, and
 * registers the fields of both classes with the type system. FromEntry leaves the reading to
 * ParameterValues::ReadTyped and drops the type that it returns, since an override stores none.
 * SetEnabled is the one setter here that depends on the mode.
 */
#include "framework/statemachine/parameters/parameter_override.hpp"

#include "engine/assets/content_node.hpp"
#include "engine/core/type.hpp"
#include "framework/foundation/general/exceptions.hpp"

namespace Kavo::StateMachine {

void ParameterOverride::Describe(Engine::Type<ParameterOverride>& type) {
    type.Field("parameterName", &ParameterOverride::parameterName)
        .Field("enabled", &ParameterOverride::enabled)
        .Field("values", &ParameterOverride::values);
}

// From `Speed: {float: 2.5}` the key gives the name Speed and ReadTyped puts 2.5 in floatValue;
// the other kinds keep their initial values.
ParameterOverride ParameterOverride::FromEntry(const Engine::ContentNode& entry, Engine::ContentReader& reader) {
    ParameterOverride result;
    result.parameterName = entry.Key();
    result.enabled = true;
    result.values.ReadTyped(entry, reader);
    return result;
}

// The flag is not in this list, so its initializer in the class leaves it false.
ParameterOverride::ParameterOverride(const SerializedParameter& parameter)
    : parameterName(parameter.Name()), values(parameter.Defaults()) {}

void ParameterOverride::SetEnabled(bool value) {
    // Checked before the write, so a throw leaves the flag as it was.
    if (Engine::Application::IsPlaying()) throw Exceptions::EditorOnlyException();
    enabled = value;
}

void StateMachineArgument::Describe(Engine::Type<StateMachineArgument>& type) {
    type.Field("name", &StateMachineArgument::name)
        .Field("sceneObjectValue", &StateMachineArgument::sceneObjectValue)
        .Field("stringValue", &StateMachineArgument::stringValue)
        .Field("intValue", &StateMachineArgument::intValue)
        .Field("boolValue", &StateMachineArgument::boolValue)
        .Field("floatValue", &StateMachineArgument::floatValue)
        .Field("quaternionValue", &StateMachineArgument::quaternionValue)
        .Field("vector2Value", &StateMachineArgument::vector2Value)
        .Field("vector3Value", &StateMachineArgument::vector3Value)
        .Field("colorValue", &StateMachineArgument::colorValue);
}

}  // namespace Kavo::StateMachine
