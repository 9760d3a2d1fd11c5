/*
 * Registers state machine functions that read, write and delete stored preferences. Functions for
 * a single entry share AbstractPreferenceAction, whose key and secret settings are read on each
 * call and handed to the store. DeclareAccess turns one getter and one setter into a pair of
 * functions for a type. Bool, int, float and string go straight to the store, while objects pass
 * through the two helpers here.
 */
#include "engine/core/log.hpp"
#include "framework/actions/families.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Platform::Secret;
using Store = Platform::PreferenceStoreManager;

class AbstractPreferenceAction : public GenericAction {
public:
    static void Describe(Engine::Type<AbstractPreferenceAction>& type) {
        type.Base<GenericAction>()
            .Field("key", &AbstractPreferenceAction::key)
            .Field("encyptionSecret", &AbstractPreferenceAction::encyptionSecret);
    }

    std::string Key() const { return key.Value(); }
    Secret GetSecret() const { return Secret(encyptionSecret.Value()); }

private:
    StringParameter key;
    StringParameter encyptionSecret;
};

using Entry = const AbstractPreferenceAction&;

// What cannot be serialized is logged, and leaves the entry as it was.
void SetObject(const std::string& key, AnyInstance value, const Secret& secret) {
    Engine::Guarded(nullptr, [&] { Store::SetObject(key, value.ToRecord(), secret); });
}

// Reading a missing key also writes: a default that is not empty is stored and returned, so the
// next read can find it. If that write fails, the caller still gets the default.
AnyInstance GetObject(const std::string& key, AnyInstance defaultValue, const Secret& secret) {
    if (!Store::HasKey(key, static_cast<bool>(secret))) {
        if (defaultValue) SetObject(key, defaultValue, secret);
        return defaultValue;
    }
    const AnyInstance stored = Store::GetObject(key, nullptr, secret);
    // An entry that yields no object falls back to the default, but is not overwritten with it.
    return stored ? stored : defaultValue;
}

// std::type_identity_t keeps Default out of deduction, so it equals T unless named, as for String,
// whose getter takes a std::string_view.
template <class T, class Default = T>
void DeclareAccess(const Family<AbstractPreferenceAction>& family, const std::string& kind,
                   T (*get)(const std::string&, std::type_identity_t<Default>, const Secret&),
                   void (*set)(const std::string&, T, const Secret&)) {
    family.Function("GetPreference" + kind, Self, In<T>("defaultValue"), Out<T>("result"),
                    [get](Entry entry, const T& fallback) { return get(entry.Key(), fallback, entry.GetSecret()); });
    family.Function("SetPreference" + kind, Self, In<T>("value"),
                    [set](Entry entry, const T& value) { set(entry.Key(), value, entry.GetSecret()); });
}

}  // namespace

void RegisterPreferenceActions(Engine::TypeRegistry& types) {
    constexpr std::string_view Namespace = "Kavo.StateMachine.Actions.Preferences";
    // Needs no key or secret, so it is declared without the shared base.
    Family(types, Namespace).Function("DeleteAllPreferences", Store::DeleteAll);

    const Family<AbstractPreferenceAction> family(types, Namespace);
    family.Function("DeleteKey", Self, [](Entry entry) { Store::DeleteKey(entry.Key(), entry.GetSecret()); });
    DeclareAccess<bool>(family, "Bool", Store::GetBool, Store::SetBool);
    DeclareAccess<int>(family, "Int", Store::GetInt, Store::SetInt);
    DeclareAccess<float>(family, "Float", Store::GetFloat, Store::SetFloat);
    DeclareAccess<std::string, std::string_view>(family, "String", Store::GetString, Store::SetString);
    DeclareAccess<AnyInstance>(family, "Object", GetObject, SetObject);
}

}  // namespace Kavo::StateMachine::Actions
