/*
 * Reads, prints and writes the slots through which actions and conditions get their settings.
 * ReadBinding is the shared core: it takes a null node or one that names a parameter, and returns
 * false for anything else, which ValueParameter then reads as a constant and the other slots
 * report through ReadBindingOnly. A slot's constant flag decides where its value comes from, so it
 * must change together with the binding. Writes go through a const slot, since they change the
 * parameter and not the slot.
 */
#include "framework/statemachine/parameters/slots.hpp"

#include "engine/assets/content_reader.hpp"
#include "engine/core/log.hpp"
#include "framework/statemachine/graph_reader.hpp"
#include "framework/statemachine/parameters/value_text.hpp"

namespace Kavo::StateMachine::Parameters {
namespace {

using Engine::ContentNode;
using Engine::ContentReader;
using Engine::Handle;

// Whatever matches no test counts as SceneObject, so a newly instantiated type needs its own line
// here.
template <class T>
constexpr ParameterType TypeFor() {
    if (std::is_same_v<T, float>) return ParameterType::Float;
    if (std::is_same_v<T, int>) return ParameterType::Int;
    if (std::is_same_v<T, bool>) return ParameterType::Bool;
    if (std::is_same_v<T, std::string>) return ParameterType::String;
    if (std::is_same_v<T, Engine::Vector2>) return ParameterType::Vector2;
    if (std::is_same_v<T, Engine::Vector3>) return ParameterType::Vector3;
    if (std::is_same_v<T, Engine::Quaternion>) return ParameterType::Quaternion;
    if (std::is_same_v<T, Engine::Color>) return ParameterType::Color;
    return std::is_same_v<T, Handle<Engine::Object>> ? ParameterType::Object : ParameterType::SceneObject;
}

// Types that keep their value in the same place can stand in for each other.
ParameterType StorageOf(ParameterType type) {
    // Lets a bool slot take a trigger and a trigger slot take a bool, as both use boolValue.
    if (type == ParameterType::Trigger) return ParameterType::Bool;
    return type == ParameterType::SceneObject ? ParameterType::Object : type;
}

}  // namespace

void AbstractParameter::Describe(Engine::Type<AbstractParameter>& type) {
    type.Field("parameter", &AbstractParameter::parameter)
        .Field("constant", &AbstractParameter::constant)
        .Property(Engine::TextProperty, [](const AbstractParameter& slot) { return slot.ContentText("~"); })
        .Reader([](AbstractParameter& slot, const ContentNode& node, ContentReader& reader) {
            // No type is passed, so a parameter of any type is accepted.
            slot.ReadBindingOnly(node, reader, std::nullopt);
        });
}

void AbstractParameter::Bind(Handle<SerializedParameter> value) {
    parameter = value;
    // Cleared even for a null parameter; this is what makes the slot unset instead of constant.
    constant = false;
}

std::string AbstractParameter::ToString() const {
    // A constant or unset slot has no parameter to ask, and this class has no value, so the type's
    // name stands in.
    return Live() ? Live()->ToString() : Engine::TypeOf<AbstractParameter>().fullName;
}

std::string AbstractParameter::ContentText(std::string constantText) const {
    if (constant) return constantText;
    // A slot bound to Speed gives `$Speed`.
    return parameter ? '$' + parameter->Name() : "~";
}

bool AbstractParameter::ReadBinding(const ContentNode& node, ContentReader& reader, std::optional<ParameterType> type) {
    if (!node.IsNull() && !GraphReader::NamesParameter(node)) return false;
    // A null node binds nothing, which leaves the slot unset. If the search gives null, the result
    // is the same.
    Bind(node.IsNull() ? nullptr : GraphReader::FindParameter(node, reader));
    // Compares storage, not type, so an Object parameter fits a SceneObject slot, while an Int one
    // does not fit a float slot.
    if (parameter && type && StorageOf(parameter->Type()) != StorageOf(*type)) {
        reader.Error(node, fmt::format("expected a parameter of the type {}, but {} is of the type {}",
                                       ContentName(*type), node.Text(), ContentName(parameter->Type())));
    }
    // True after a mismatch as well: the node was a binding, so the caller must not try it as a
    // constant.
    return true;
}

void AbstractParameter::ReadBindingOnly(const ContentNode& node, ContentReader& reader,
                                        std::optional<ParameterType> type) {
    if (!ReadBinding(node, reader, type)) GraphReader::ExpectedParameter(node, reader);
}

template <class T>
void ValueParameter<T>::Describe(Engine::Type<ValueParameter>& type) {
    type.Named(fmt::format("Kavo.StateMachine.Parameters.{}Parameter", Engine::NameOf(TypeFor<T>())))
        .template Base<AbstractParameter>()
        .Field("value", &ValueParameter::value)
        .Property(Engine::TextProperty,
                  [](const ValueParameter& slot) {
                      // The slot's own value is turned to text here, but ContentText uses it only
                      // if the slot is constant.
                      return slot.ContentText(Engine::ToText(Engine::ValueOf<T>(), &slot.value));
                  })
        .Reader(&ValueParameter::Read);
}

// Hides the base version, which is not virtual: through a reference to AbstractParameter, a
// constant slot gives the type's name instead of its value.
template <class T>
std::string ValueParameter<T>::ToString() const {
    return ValueText(Value());
}

template <class T>
void ValueParameter<T>::Read(const ContentNode& node, ContentReader& reader) {
    if (ReadBinding(node, reader, TypeFor<T>())) return;
    // Needed because an earlier binding may have cleared the flag, and Value would then not treat
    // the slot as constant. In a float slot `$Speed` returns above, while `2.5` comes here.
    constant = true;
    reader.Read(node, value);
}

// The members are defined in this file, so only the types listed here can be linked from others. A
// new slot type needs a line here and one in TypeFor.
template class ValueParameter<bool>;
template class ValueParameter<int>;
template class ValueParameter<float>;
template class ValueParameter<std::string>;
template class ValueParameter<Engine::Vector2>;
template class ValueParameter<Engine::Vector3>;
template class ValueParameter<Engine::Quaternion>;
template class ValueParameter<Engine::Color>;
template class ValueParameter<Handle<Engine::Object>>;
template class ValueParameter<Handle<Engine::SceneObject>>;

void TriggerParameter::Describe(Engine::Type<TriggerParameter>& type) {
    type.Base<AbstractParameter>().Reader([](TriggerParameter& slot, const ContentNode& node, ContentReader& reader) {
        // Anything but a binding or null is reported, as a trigger slot has no value of its own to
        // fill.
        slot.ReadBindingOnly(node, reader, ParameterType::Trigger);
    });
}

void TriggerParameter::SetValue(bool value) const {
    // Unbound, the write is dropped silently. Bound, it throws outside play mode, as SetBoolValue
    // requires it.
    if (parameter) parameter->SetBoolValue(value);
}

std::string TriggerParameter::ToString() const { return ValueText(Value()); }

void InstanceParameter::Describe(Engine::Type<InstanceParameter>& type) {
    type.Base<AbstractParameter>().Reader([](InstanceParameter& slot, const ContentNode& node, ContentReader& reader) {
        slot.ReadBindingOnly(node, reader, ParameterType::Instance);
    });
}

// Unbound, it gives an empty instance in any mode; bound, the read throws outside play mode.
AnyInstance InstanceParameter::Value() const { return parameter ? parameter->InstanceValue() : nullptr; }

void InstanceParameter::SetValue(AnyInstance value) const {
    if (parameter) parameter->SetInstanceValue(std::move(value));
}

void ParameterAttribute::SetClassType(const Engine::TypeInfo* value) {
    if (!value) return;
    // A refused type is logged and the earlier one stays in place.
    if (!value->IsA(typeid(Engine::Object)))
        return Engine::Log::Error("The class type must derive from Engine.Object.");
    classType = value;
}

}  // namespace Kavo::StateMachine::Parameters
