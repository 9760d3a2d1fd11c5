/*
 * Holds named values that are kept apart from the machine's own parameters. ParameterOverride
 * wraps a whole ParameterValues, so its getters and setters each reach one member of that struct.
 * It records a parameter's name but not its type, so code that applies an override must take the
 * type from the parameter to know which value is meant. StateMachineArgument keeps a similar set
 * of values as separate fields and offers getters only, so its fields are filled through what
 * Describe registers.
 */
#pragma once

#include "engine/scene/scene_object.hpp"
#include "framework/statemachine/parameters/serialized_parameter.hpp"

namespace Kavo::StateMachine {
namespace Parameters {

// A component's own start value for a parameter of its machine.
class ParameterOverride {
public:
    static void Describe(Engine::Type<ParameterOverride>& type);
    // An enabled one, from `Name: {float: 2.5}`.
    static ParameterOverride FromEntry(const Engine::ContentNode& entry, Engine::ContentReader& reader);

    // Gives an empty name, a cleared flag and the initial values of ParameterValues.
    ParameterOverride() = default;
    // A disabled one that holds the parameter's defaults.
    explicit ParameterOverride(const SerializedParameter& parameter);

    // Replaces the values of all kinds at once, dropping earlier edits, but leaves the name and
    // the enabled flag alone.
    void FromStateMachineParameter(const SerializedParameter& parameter) { values = parameter.Defaults(); }

    const std::string& ParameterName() const { return parameterName; }
    bool Enabled() const { return enabled; }
    // Throws EditorOnlyException in play mode.
    void SetEnabled(bool value);

    const ParameterValues& Values() const { return values; }
    bool BoolValue() const { return values.boolValue; }
    int IntValue() const { return values.intValue; }
    float FloatValue() const { return values.floatValue; }
    const std::string& StringValue() const { return values.stringValue; }
    Engine::Vector2 Vector2Value() const { return values.vector2Value; }
    Engine::Vector3 Vector3Value() const { return values.vector3Value; }
    Engine::Quaternion QuaternionValue() const { return values.quaternionValue; }
    Engine::Color ColorValue() const { return values.colorValue; }
    // Serves both Object and SceneObject parameters, which share objectValue.
    Engine::Handle<Engine::Object> ObjectReferenceValue() const { return values.objectValue; }

    // This and the setters below change one kind and convert nothing: after SetInt(3), FloatValue
    // still gives what it gave before. They work in play mode too, unlike SetEnabled.
    void SetBool(bool value) { values.boolValue = value; }
    void SetInt(int value) { values.intValue = value; }
    void SetFloat(float value) { values.floatValue = value; }
    void SetString(std::string value) { values.stringValue = std::move(value); }
    void SetVector2(Engine::Vector2 value) { values.vector2Value = value; }
    void SetVector3(Engine::Vector3 value) { values.vector3Value = value; }
    void SetQuaternion(Engine::Quaternion value) { values.quaternionValue = value; }
    void SetColor(Engine::Color value) { values.colorValue = value; }
    void SetObject(Engine::Handle<Engine::Object> value) { values.objectValue = value; }

private:
    // The only link to the parameter; no handle or hash is kept, so a renamed parameter no longer
    // matches by this name.
    std::string parameterName;
    bool enabled = false;
    ParameterValues values;
};

}  // namespace Parameters

// A named value that designers set.
class StateMachineArgument {
public:
    static void Describe(Engine::Type<StateMachineArgument>& type);

    const std::string& Name() const { return name; }
    // Typed as a scene object, whereas an override hands out a plain Object handle.
    Engine::Handle<Engine::SceneObject> SceneObjectValue() const { return sceneObjectValue; }
    bool BoolValue() const { return boolValue; }
    int IntValue() const { return intValue; }
    float FloatValue() const { return floatValue; }
    const std::string& StringValue() const { return stringValue; }
    Engine::Vector2 Vector2Value() const { return vector2Value; }
    Engine::Vector3 Vector3Value() const { return vector3Value; }
    Engine::Quaternion QuaternionValue() const { return quaternionValue; }
    Engine::Color ColorValue() const { return colorValue; }

private:
    std::string name;
    Engine::Handle<Engine::SceneObject> sceneObjectValue;
    std::string stringValue;
    // The built-in types need these initializers, or a new argument would hold indeterminate
    // values.
    int intValue = 0;
    bool boolValue = false;
    float floatValue = 0;
    Engine::Quaternion quaternionValue;
    Engine::Vector2 vector2Value;
    Engine::Vector3 vector3Value;
    // Starts as Engine::Color's own default, whereas the color in ParameterValues starts as Black.
    Engine::Color colorValue;
};

}  // namespace Kavo::StateMachine
