/*
 * Implements the parts of a parameter that edit it, load it and restore it. Read fills the
 * defaults and the type from content, OnEnable copies the defaults into the run-time values, and
 * SetValues or InitializeFromRecord may then replace those. The checks on the mode come before the
 * writes that they guard, so a refused call changes nothing.
 */
#include "framework/statemachine/parameters/serialized_parameter.hpp"

#include "engine/assets/content_reader.hpp"
#include "framework/foundation/general/exceptions.hpp"
#include "framework/statemachine/controller.hpp"
#include "framework/statemachine/parameters/value_text.hpp"

namespace Kavo::StateMachine::Parameters {

// The run-time values and the instance are not registered; OnEnable rebuilds the values from the
// defaults.
void SerializedParameter::Describe(Engine::Type<SerializedParameter>& type) {
    type.Base<AbstractGraphObject>()
        .Field("hash", &SerializedParameter::hash)
        .Field("defaults", &SerializedParameter::defaults)
        .Field("type", &SerializedParameter::type)
        .Field("hidden", &SerializedParameter::hidden)
        .Reader(&SerializedParameter::Read);
}

void SerializedParameter::Rename(std::string name) {
    // Comes first for two reasons: its check throws before the name has changed, and the name is
    // still needed for the hash before it is moved away.
    SetHash(Graphs::GraphUtilities::StringToHash(name));
    SetName(std::move(name));
}

void SerializedParameter::SetHash(int value) {
    Exceptions::RequireEditing();
    hash = value;
}

void SerializedParameter::SetType(ParameterType value) {
    Exceptions::RequireEditing();
    type = value;
}

// The instance is kept, as ParameterValues has no place for one.
void SerializedParameter::SetValues(const ParameterValues& all) {
    RequirePlaying();
    values = all;
}

void SerializedParameter::InitializeFromRecord(const ParameterRecord& record) {
    // Designated initializers must follow the order in which ParameterValues declares its members,
    // so reordering those breaks this.
    values = {.boolValue = record.boolValue,
              .intValue = record.intValue,
              .floatValue = record.floatValue,
              .stringValue = record.stringValue,
              .vector2Value = record.vector2Value.ToVector2(),
              .vector3Value = record.vector3Value.ToVector3(),
              .quaternionValue = record.quaternionValue.ToQuaternion(),
              .colorValue = record.colorValue.ToColor(),
              .objectValue = record.objectValue ? record.objectValue : values.objectValue};
    // A loaded record has no instance, since that is not saved; an empty one therefore does not
    // clear what the parameter already holds.
    if (record.instanceValue) instanceValue = record.instanceValue;
}

std::string SerializedParameter::ToString() const {
    // The getters give defaults outside play mode, except in the Instance case, which throws
    // there.
    switch (type) {
        case ParameterType::Float: return ValueText(FloatValue());
        case ParameterType::Int: return ValueText(IntValue());
        case ParameterType::Bool:
        case ParameterType::Trigger: return ValueText(BoolValue());
        case ParameterType::String: return StringValue();
        case ParameterType::Vector2: return ValueText(Vector2Value());
        case ParameterType::Vector3: return ValueText(Vector3Value());
        case ParameterType::Quaternion: return ValueText(QuaternionValue());
        case ParameterType::Color: return ValueText(ColorValue());
        case ParameterType::Object:
        case ParameterType::SceneObject: return ValueText(ObjectValue());
        case ParameterType::Instance: return InstanceValue().ToString();
    }
    // Reached only if the type holds a number that is no enumerator.
    return Object::ToString();
}

void SerializedParameter::OnEnable() {
    AbstractGraphObject::OnEnable();
    // Zero stands for a hash not yet set. A hash that was set by SetHash or loaded is kept, even
    // if it does not match the name.
    if (hash == 0) hash = Graphs::GraphUtilities::StringToHash(Name());
    // Discards run-time values from before, so each enabling starts again from the defaults.
    values = defaults;
}

void SerializedParameter::ThrowNotPlaying() { throw Exceptions::PlayingOnlyException(); }

void SerializedParameter::RequireNotPlaying() {
    if (Engine::Application::IsPlaying()) throw Exceptions::EditorOnlyException();
}

void SerializedParameter::NotifyController() const {
    StateMachineController::OnInvalidateController(Controller().As<StateMachineController>());
}

void SerializedParameter::Read(const Engine::ContentNode& node, Engine::ContentReader& reader) {
    if (const Engine::ContentNode* flag = node.Find("hidden")) reader.Read(*flag, hidden);
    // ReadTyped accepts a map of one entry only, so `{float: 2.5, hidden: true}` must be cut to
    // `{float: 2.5}` first. The value lands in the defaults and reaches the run-time values in
    // OnEnable.
    type = defaults.ReadTyped(node.Without("hidden"), reader);
}

}  // namespace Kavo::StateMachine::Parameters
