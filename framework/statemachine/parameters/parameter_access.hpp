/*
 * Offers named getters and setters for each parameter type on top of a holder's generic Get and
 * Set. A holder derives from ParameterAccess with itself as the argument, and the calls reach it
 * by a static cast, without virtual functions. ParameterKey lets the same call take a name or a
 * hash.
 */
#pragma once

#include <string_view>

#include "framework/statemachine/parameters/any_instance.hpp"
#include "framework/statemachine/parameters/parameter_values.hpp"

namespace Kavo::StateMachine::Parameters {

// Names a parameter, by its name or by the hash of its name.
struct ParameterKey {
    // The constructors are implicit, so that callers can pass a text or a hash where a key is
    // wanted.
    ParameterKey(std::string_view name) : name(name) {}
    ParameterKey(const char* name) : name(name) {}
    ParameterKey(const std::string& name) : name(name) {}
    ParameterKey(int hash) : hash(hash), isHash(true) {}

    bool Matches(std::string_view otherName, int otherHash) const {
        // Only one side is compared. A key made from 7 matches any parameter with hash 7, while a
        // key made from a name ignores the hash, so two names with the same hash stay apart.
        return isHash ? hash == otherHash : name == otherName;
    }

    // Refers to the caller's text without copying it, so a key must not outlive that text. A
    // temporary string lasts for the call it is passed to, but not for a stored key.
    std::string_view name;
    int hash = 0;
    // Tells a key for hash 0 from a key by name, whose hash is also 0.
    bool isHash = false;
};

// What reading an unknown parameter gives: zero, the empty text, the identity, black or none.
template <class T>
T FallbackValue() {
    // Color is singled out so that the result does not depend on its default constructor. For the
    // others T() gives false, 0 or an empty value.
    if constexpr (std::is_same_v<T, Engine::Color>) return Engine::Color::Black;
    return T();
}

// The typed operations of whatever offers `Get<T>(key)` and `Set(key, value)`. The parameter's type is not checked.
template <class Holder>
class ParameterAccess {
public:
    bool GetBool(ParameterKey key) const { return Read<bool>(key); }
    int GetInt(ParameterKey key) const { return Read<int>(key); }
    float GetFloat(ParameterKey key) const { return Read<float>(key); }
    std::string GetString(ParameterKey key) const { return Read<std::string>(key); }
    Engine::Vector2 GetVector2(ParameterKey key) const { return Read<Engine::Vector2>(key); }
    Engine::Vector3 GetVector3(ParameterKey key) const { return Read<Engine::Vector3>(key); }
    Engine::Quaternion GetQuaternion(ParameterKey key) const { return Read<Engine::Quaternion>(key); }
    Engine::Color GetColor(ParameterKey key) const { return Read<Engine::Color>(key); }
    // The handle is to the base class Object, so a caller who needs a more specific class has to
    // convert it.
    Engine::Handle<Engine::Object> GetObject(ParameterKey key) const {
        return Read<Engine::Handle<Engine::Object>>(key);
    }
    AnyInstance GetInstance(ParameterKey key) const { return Read<AnyInstance>(key); }

    void SetBool(ParameterKey key, bool value) { Write(key, value); }
    void SetInt(ParameterKey key, int value) { Write(key, value); }
    void SetFloat(ParameterKey key, float value) { Write(key, value); }
    void SetString(ParameterKey key, std::string value) { Write(key, std::move(value)); }
    void SetVector2(ParameterKey key, Engine::Vector2 value) { Write(key, value); }
    void SetVector3(ParameterKey key, Engine::Vector3 value) { Write(key, value); }
    void SetQuaternion(ParameterKey key, Engine::Quaternion value) { Write(key, value); }
    void SetColor(ParameterKey key, Engine::Color value) { Write(key, value); }
    void SetObject(ParameterKey key, Engine::Handle<Engine::Object> value) { Write(key, value); }
    void SetInstance(ParameterKey key, AnyInstance value) { Write(key, std::move(value)); }
    // Reaches the holder as the same call as SetBool with true. Nothing here sets it back.
    void SetTrigger(ParameterKey key) { Write(key, true); }

private:
    template <class T>
    T Read(ParameterKey key) const {
        // The cast is valid only when this object really is the base of a Holder. The word
        // template is needed because Holder is not known until instantiation.
        return static_cast<const Holder*>(this)->template Get<T>(key);
    }

    template <class T>
    void Write(ParameterKey key, T value) {
        // T comes from the setter's parameter, so Set receives exactly that type: SetFloat(key, 1)
        // passes the float 1, not an int.
        static_cast<Holder*>(this)->Set(key, std::move(value));
    }
};

}  // namespace Kavo::StateMachine::Parameters
