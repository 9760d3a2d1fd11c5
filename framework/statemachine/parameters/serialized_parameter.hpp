/*
 * Defines a parameter as two sets of values, defaults for design and run-time values for play,
 * plus an instance that has no default. The typed getters all go through Get, the run-time setters
 * through Set, and the default setters through SetDefault, so the rules on modes sit in those
 * three templates. None of them compares the requested kind with the parameter's type: FloatValue
 * on an Int parameter gives its floatValue, not its int converted. Callers must pick the kind from
 * Type().
 */
#pragma once

#include <optional>

#include "engine/core/application.hpp"
#include "framework/statemachine/graphs/graph_object.hpp"
#include "framework/statemachine/parameters/any_instance.hpp"
#include "framework/statemachine/parameters/parameter_values.hpp"

namespace Kavo::StateMachine::Parameters {

// Declared only, because the header of ParameterRecord includes this one.
struct ParameterRecord;

// A named value of a machine. Its run-time values start as its defaults and exist only in play mode: elsewhere a read
// gives the default, and a write, or any use of the instance, throws PlayingOnlyException.
class SerializedParameter : public Graphs::AbstractGraphObject {
public:
    static void Describe(Engine::Type<SerializedParameter>& type);

    int Hash() const { return hash; }
    ParameterType Type() const { return type; }
    // Not offered for overrides.
    bool Hidden() const { return hidden; }

    // For design tools: these throw EditorOnlyException elsewhere, and in play mode.
    void Rename(std::string name);
    // Does not touch the name, so the two can differ afterwards; Rename changes both.
    void SetHash(int value);
    // Converts nothing: after a change from Int to Float, the float that was stored all along
    // becomes the one meant.
    void SetType(ParameterType value);

    template <class T>
    const T& Get() const {
        // Instances are kept outside ParameterValues, and ValueField has no branch for them, so
        // they need a path of their own.
        if constexpr (std::is_same_v<T, AnyInstance>) {
            RequirePlaying();
            return instanceValue;
        } else {
            if constexpr (Engine::IsHandle<T>) {
                // A null run-time object means the default, in play mode too. After
                // SetObjectValue(nullptr), ObjectValue gives the default object, so null is read
                // back only if the default is null as well.
                if (!values.objectValue) return defaults.objectValue;
            }
            if (Engine::Application::IsPlaying()) [[likely]]
                return values.Get<T>();
            // The result refers to the member itself, so a caller that keeps the reference sees
            // later writes; copy it to hold a value still.
            return defaults.Get<T>();
        }
    }

    template <class T>
    void Set(T value) {
        // Precedes both branches, so neither an instance nor a value is stored outside play mode.
        RequirePlaying();
        if constexpr (std::is_same_v<T, AnyInstance>) {
            instanceValue = std::move(value);
        } else {
            // Only the run-time copy changes, so the default stays ready for the next OnEnable.
            values.Get<T>() = std::move(value);
        }
    }

    bool BoolValue() const { return Get<bool>(); }
    int IntValue() const { return Get<int>(); }
    float FloatValue() const { return Get<float>(); }
    const std::string& StringValue() const { return Get<std::string>(); }
    Engine::Vector2 Vector2Value() const { return Get<Engine::Vector2>(); }
    Engine::Vector3 Vector3Value() const { return Get<Engine::Vector3>(); }
    Engine::Quaternion QuaternionValue() const { return Get<Engine::Quaternion>(); }
    Engine::Color ColorValue() const { return Get<Engine::Color>(); }
    Engine::Handle<Engine::Object> ObjectValue() const { return Get<Engine::Handle<Engine::Object>>(); }
    const AnyInstance& InstanceValue() const { return Get<AnyInstance>(); }

    void SetBoolValue(bool value) { Set(value); }
    void SetIntValue(int value) { Set(value); }
    void SetFloatValue(float value) { Set(value); }
    // None brings the default back.
    void SetStringValue(std::optional<std::string> value) { Set(std::move(value).value_or(defaults.stringValue)); }
    void SetVector2Value(Engine::Vector2 value) { Set(value); }
    void SetVector3Value(Engine::Vector3 value) { Set(value); }
    void SetQuaternionValue(Engine::Quaternion value) { Set(value); }
    void SetColorValue(Engine::Color value) { Set(value); }
    void SetObjectValue(Engine::Handle<Engine::Object> value) { Set(value); }
    void SetInstanceValue(AnyInstance value) { Set(std::move(value)); }
    // All but the instance.
    void SetValues(const ParameterValues& all);

    // Reads the defaults in either mode, unlike the getters above, which switch to run-time values
    // in play mode.
    const ParameterValues& Defaults() const { return defaults; }
    bool DefaultBoolValue() const { return defaults.boolValue; }
    int DefaultIntValue() const { return defaults.intValue; }
    float DefaultFloatValue() const { return defaults.floatValue; }
    const std::string& DefaultStringValue() const { return defaults.stringValue; }
    Engine::Vector2 DefaultVector2Value() const { return defaults.vector2Value; }
    Engine::Vector3 DefaultVector3Value() const { return defaults.vector3Value; }
    Engine::Quaternion DefaultQuaternionValue() const { return defaults.quaternionValue; }
    Engine::Color DefaultColorValue() const { return defaults.colorValue; }
    Engine::Handle<Engine::Object> DefaultObjectValue() const { return defaults.objectValue; }

    // These throw EditorOnlyException in play mode.
    void SetDefaultBoolValue(bool value) { SetDefault(value); }
    void SetDefaultIntValue(int value) { SetDefault(value); }
    void SetDefaultFloatValue(float value) { SetDefault(value); }
    void SetDefaultStringValue(std::string value) { SetDefault(std::move(value)); }
    void SetDefaultVector2Value(Engine::Vector2 value) { SetDefault(value); }
    void SetDefaultVector3Value(Engine::Vector3 value) { SetDefault(value); }
    void SetDefaultQuaternionValue(Engine::Quaternion value) { SetDefault(value); }
    void SetDefaultColorValue(Engine::Color value) { SetDefault(value); }
    void SetDefaultObjectValue(Engine::Handle<Engine::Object> value) { SetDefault(value); }

    // Keeps its object and its instance unless the record holds one.
    void InitializeFromRecord(const ParameterRecord& record);
    // The value that its type means.
    std::string ToString() const;

protected:
    // Overrides must call this one, or the run-time values are not reset and a zero hash is not
    // filled in.
    void OnEnable() override;

private:
    static void RequirePlaying() {
        if (!Engine::Application::IsPlaying()) ThrowNotPlaying();
    }

    template <class T>
    void SetDefault(T value) {
        RequireNotPlaying();
        // Works from right to left: the default takes the moved value, then the run-time copy
        // takes the default. Both must change, because OnEnable made its copy earlier and would
        // not pick up the edit by itself.
        values.Get<T>() = defaults.Get<T>() = std::move(value);
        // Comes after the write, so whatever the controller does in response sees the new default.
        NotifyController();
    }

    // Defined out of line, so the templates here can throw without this header including the
    // exceptions.
    [[noreturn]] static void ThrowNotPlaying();
    static void RequireNotPlaying();
    void NotifyController() const;
    void Read(const Engine::ContentNode& node, Engine::ContentReader& reader);

    // Zero until it is set, loaded or computed from the name in OnEnable.
    int hash = 0;
    ParameterType type = ParameterType::Bool;
    bool hidden = false;
    // Meaningful after OnEnable; not saved.
    ParameterValues values;
    // What content and the editor set, and what is saved.
    ParameterValues defaults;
    AnyInstance instanceValue;
};

using IStateMachineParameter = SerializedParameter;

}  // namespace Kavo::StateMachine::Parameters
