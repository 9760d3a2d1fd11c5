#pragma once

#include "engine/core/type.hpp"
#include "engine/scene/scene_object.hpp"
#include "framework/statemachine/parameters/serialized_parameter.hpp"

// The settings of actions and conditions that a designer may either type in or take from the running machine.
namespace Kavo::StateMachine {
namespace Parameters {

// A slot is constant, bound (`$Name` in content) or neither (`~`), which leaves an optional setting unset.
// Used as it is, it takes a parameter of any type.
class AbstractParameter {
public:
    static void Describe(Engine::Type<AbstractParameter>& type);

    bool IsConstant() const { return constant; }
    bool IsSet() const { return constant || parameter; }
    Engine::Handle<SerializedParameter> Parameter() const { return parameter; }
    // Leaves a constant slot constant.
    void SetParameter(Engine::Handle<SerializedParameter> value) { parameter = value; }
    // With no parameter, the slot is unset.
    void Bind(Engine::Handle<SerializedParameter> value);

    std::string ToString() const;

protected:
    // The parameter that reads and writes go to, or null.
    SerializedParameter* Live() const { return constant ? nullptr : parameter.Get(); }
    // As content would give it.
    std::string ContentText(std::string constantText) const;
    // False when the node is a constant, which is left to the caller.
    bool ReadBinding(const Engine::ContentNode& node, Engine::ContentReader& reader, std::optional<ParameterType> type);
    void ReadBindingOnly(const Engine::ContentNode& node, Engine::ContentReader& reader,
                         std::optional<ParameterType> type);

    Engine::Handle<SerializedParameter> parameter;
    bool constant = true;
};

// Reads its own value unless it is bound. A write goes to the bound parameter, or nowhere.
template <class T>
class ValueParameter : public AbstractParameter {
    static constexpr bool IsSceneObject = std::is_same_v<T, Engine::Handle<Engine::SceneObject>>;
    using Stored = std::conditional_t<IsSceneObject, Engine::Handle<Engine::Object>, T>;

public:
    static void Describe(Engine::Type<ValueParameter>& type);

    ValueParameter() = default;
    ValueParameter(T value) : value(std::move(value)) {}
    ValueParameter(const char* text) requires std::is_same_v<T, std::string> : value(text) {}
    ValueParameter(float number) requires std::is_same_v<T, int> : value(Engine::Math::ToInt(number)) {}

    T Value() const {
        const SerializedParameter* live = Live();
        if (!live) return value;
        if constexpr (IsSceneObject) {
            return live->ObjectValue().template As<Engine::SceneObject>();
        } else {
            return live->Get<T>();
        }
    }

    void SetValue(T newValue) const {
        if (SerializedParameter* live = Live()) live->Set<Stored>(std::move(newValue));
    }

    operator T() const { return Value(); }
    std::string ToString() const;

private:
    void Read(const Engine::ContentNode& node, Engine::ContentReader& reader);

    T value{};
};

using BoolParameter = ValueParameter<bool>;
using IntParameter = ValueParameter<int>;
using FloatParameter = ValueParameter<float>;
using StringParameter = ValueParameter<std::string>;
using Vector2Parameter = ValueParameter<Engine::Vector2>;
using Vector3Parameter = ValueParameter<Engine::Vector3>;
using QuaternionParameter = ValueParameter<Engine::Quaternion>;
using ColorParameter = ValueParameter<Engine::Color>;
using ObjectParameter = ValueParameter<Engine::Handle<Engine::Object>>;
// Reads none from a parameter that holds another kind of object.
using SceneObjectParameter = ValueParameter<Engine::Handle<Engine::SceneObject>>;

// These two have no value of their own: unbound, they read false and none.
class TriggerParameter : public AbstractParameter {
public:
    static void Describe(Engine::Type<TriggerParameter>& type);

    TriggerParameter() { constant = false; }

    bool Value() const { return parameter && parameter->BoolValue(); }
    void SetValue(bool value) const;
    operator bool() const { return Value(); }
    std::string ToString() const;
};

class InstanceParameter : public AbstractParameter {
public:
    static void Describe(Engine::Type<InstanceParameter>& type);

    AnyInstance Value() const;
    void SetValue(AnyInstance value) const;
    std::string ToString() const { return Value().ToString(); }
};

// Marks a slot. Content that gives a form which it does not allow is a mistake.
class ParameterAttribute : public Engine::Mark {
public:
    enum class Type { ConstantValue = 1, ParameterReference = 2, All = -1 };
    enum class OptionalType { Default, Optional, Required };

    ParameterAttribute() = default;
    explicit ParameterAttribute(Type allowedType) : allowedType(allowedType) {}

    Type AllowedType() const { return allowedType; }
    void SetAllowedType(Type value) { allowedType = value; }
    const Engine::TypeInfo* ClassType() const { return classType; }
    // Ignores null, and refuses with an error what is no engine object.
    void SetClassType(const Engine::TypeInfo* value);
    const std::string& Help() const { return help; }
    void SetHelp(std::string value) { help = std::move(value); }
    OptionalType Optional() const { return optional; }
    void SetOptional(OptionalType value) { optional = value; }

private:
    Type allowedType = Type::All;
    const Engine::TypeInfo* classType = nullptr;
    std::string help;
    OptionalType optional = OptionalType::Default;
};

}  // namespace Parameters

namespace Attributes {

struct DescriptionAttribute : Engine::Mark {
    explicit DescriptionAttribute(std::string description) : description(std::move(description)) {}

    const std::string description;
};

// Marks a std::string field that holds a state's GUID. Content gives the state's name.
struct StateGuidAttribute : Engine::Mark {};

}  // namespace Attributes
}  // namespace Kavo::StateMachine
