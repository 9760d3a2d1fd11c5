/*
 * Reads and writes typed values in the engine's preference store, in the clear or encrypted under
 * a secret. Clear ints and floats use the store's own types, while with a secret a value becomes
 * text that SetString encrypts and files under the MD5 hash of its key. Reading goes the same way
 * back: ReadText fetches the text, parses it and falls back on the default. The setters notify
 * listeners once the store holds the new value, so a listener can read it at once.
 */
#include "framework/foundation/preferences/preference_store_manager.hpp"

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/text/format.hpp"
#include "framework/foundation/events/framework_events.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/foundation/preferences/des_encryption.hpp"
#include "framework/foundation/serialization/custom_serializer.hpp"

namespace Kavo::Platform {
namespace {

using Extensions::StringExtension::ToMD5;
using Serialization::CustomSerializer;

struct Notices {
    Engine::Multicast<const std::string&> changed;
    Engine::Multicast<const std::string&> keyDeleted;
    Engine::Multicast<> allDeleted;
};

Engine::PreferenceStore& Store() { return Engine::Preferences(); }

// A value that cannot be decrypted and a text that parse refuses both end in the default. Without
// a secret GetString always yields a text, so there parse alone decides.
template <class T, class Parse>
T ReadText(const std::string& key, const Secret& secret, Parse parse, T defaultValue) {
    const std::optional<std::string> text = PreferenceStoreManager::GetString(key, secret);
    return text ? parse(*text).value_or(defaultValue) : defaultValue;
}

// Numbers are stored in the invariant culture, so they survive a change of the device's language.
std::optional<float> ParseFloat(std::string_view text) {
    return Engine::ParseFloat(text, Engine::Culture::Invariant());
}

std::optional<Engine::DateTime> ParseTicks(std::string_view text) {
    const std::optional<std::int64_t> ticks = Engine::ParseInt64(text);
    // Checked before the value is built: -1, or anything above MaxTicks, counts as unreadable, so
    // GetDateTime gives its default.
    if (!ticks || *ticks < 0 || *ticks > Engine::DateTime::MaxTicks) return std::nullopt;
    return Engine::DateTime(*ticks);
}

void LogUnreadable(const std::string& key, const std::exception& error) {
    Engine::Log::Error(fmt::format(
        "The entry \"{}\" of the preference store holds no record that the game can read: {}", key, error.what()));
}

}  // namespace

Engine::Multicast<const std::string&>& PreferenceStoreManager::OnChanged() {
    return Engine::Service<Notices>().changed;
}

Engine::Multicast<const std::string&>& PreferenceStoreManager::OnDeleteKey() {
    return Engine::Service<Notices>().keyDeleted;
}

Engine::Multicast<>& PreferenceStoreManager::OnDeleteAll() { return Engine::Service<Notices>().allDeleted; }

void PreferenceStoreManager::SetInt(const std::string& key, int value, const Secret& secret) {
    // SetString sends the notice itself, so returning here keeps it to one for each write.
    if (secret) return SetString(key, fmt::to_string(value), secret);
    Store().SetInt(key, value);
    NotifyKeyHasChanged(key);
}

void PreferenceStoreManager::SetFloat(const std::string& key, float value, const Secret& secret) {
    if (secret) return SetString(key, Engine::FormatNumber(value, {}, Engine::Culture::Invariant()), secret);
    Store().SetFloat(key, value);
    NotifyKeyHasChanged(key);
}

// A clear bool is stored as the int 1 or 0 and an encrypted one as text, and GetBool must read
// each in the same form.
void PreferenceStoreManager::SetBool(const std::string& key, bool value, const Secret& secret) {
    secret ? SetString(key, Engine::FormatBool(value), secret) : SetInt(key, value ? 1 : 0);
}

void PreferenceStoreManager::SetString(const std::string& key, std::string value, const Secret& secret) {
    if (secret) {
        // The encrypted entry lies beside a clear one of the same key and does not replace it, so
        // both can exist at once.
        Store().SetString(ToMD5(key), Security::DESEncryption().Encrypt(value, secret.text));
    } else {
        Store().SetString(key, std::move(value));
    }
    NotifyKeyHasChanged(key);
}

void PreferenceStoreManager::SetDateTime(const std::string& key, Engine::DateTime value, const Secret& secret) {
    SetString(key, fmt::to_string(value.Ticks()), secret);
}

bool PreferenceStoreManager::SetObject(const std::string& key, const Serialization::GraphRoot& value,
                                       const Secret& secret) {
    std::optional<std::string> text = CustomSerializer::SerializeToString(value);
    // Serialized before the store is touched, so a failure changes nothing and sends no notice.
    if (text) SetString(key, std::move(*text), secret);
    return text.has_value();
}

int PreferenceStoreManager::GetInt(const std::string& key, int defaultValue, const Secret& secret) {
    return secret ? ReadText(key, secret, Engine::ParseInt, defaultValue) : Store().GetInt(key, defaultValue);
}

float PreferenceStoreManager::GetFloat(const std::string& key, float defaultValue, const Secret& secret) {
    return secret ? ReadText(key, secret, ParseFloat, defaultValue) : Store().GetFloat(key, defaultValue);
}

bool PreferenceStoreManager::GetBool(const std::string& key, bool defaultValue, const Secret& secret) {
    // In the clear only 1 is true, so a stored 2 reads as false. A default of true goes in as 1,
    // and so comes back as true when the entry is missing.
    return secret ? ReadText(key, secret, Engine::ParseBool, defaultValue) : GetInt(key, defaultValue ? 1 : 0) == 1;
}

std::string PreferenceStoreManager::GetString(const std::string& key, std::string_view defaultValue,
                                              const Secret& secret) {
    return secret ? GetString(key, secret).value_or(std::string(defaultValue)) : Store().GetString(key, defaultValue);
}

std::optional<std::string> PreferenceStoreManager::GetString(const std::string& key, const Secret& secret) {
    if (!secret) return Store().GetString(key);
    return Security::DESEncryption().TryDecrypt(Store().GetString(ToMD5(key)), secret.text);
}

Engine::DateTime PreferenceStoreManager::GetDateTime(const std::string& key, Engine::DateTime defaultValue,
                                                     const Secret& secret) {
    return ReadText(key, secret, ParseTicks, defaultValue);
}

Serialization::AnyRecord PreferenceStoreManager::GetObject(const std::string& key, const Engine::TypeInfo* expected,
                                                           const Secret& secret) {
    try {
        const auto record = CustomSerializer::DeserializeFromString(GetString(key, {}, secret), expected);
        // Called only for its exception: a record of another class is logged here with its key and
        // gives none, instead of failing later in the caller.
        if (expected) record.Upcast(*expected);
        return record;
    } catch (const Serialization::FormatException& error) {
        LogUnreadable(key, error);
    } catch (const Serialization::InvalidCastException& error) {
        LogUnreadable(key, error);
    }
    return {};
}

std::optional<Engine::PreferenceStore::Value> PreferenceStoreManager::GetValue(const std::string& key) {
    return Store().Get(key);
}

void PreferenceStoreManager::SetValue(const std::string& key, Engine::PreferenceStore::Value value) {
    Store().Set(key, std::move(value));
    NotifyKeyHasChanged(key);
}

bool PreferenceStoreManager::HasKey(const std::string& key, bool isEncrypted) {
    // The flag must match how the entry was written, since a clear entry is not found under the
    // hash.
    return Store().HasKey(isEncrypted ? ToMD5(key) : key);
}

// Both notices go out even when there was no such entry, and no PreferenceStoreEvent is sent.
void PreferenceStoreManager::DeleteKey(const std::string& key, const Secret& secret) {
    Store().DeleteKey(secret ? ToMD5(key) : key);
    OnDeleteKey()(key);
    OnChanged()(key);
}

void PreferenceStoreManager::DeleteAll() {
    Store().DeleteAll();
    // Flushed before the notice, so listeners run after the deletion has been handed on. OnChanged
    // is not raised.
    Save();
    OnDeleteAll()();
}

void PreferenceStoreManager::Save() { Store().Flush(); }

void PreferenceStoreManager::NotifyKeyHasChanged(const std::string& key) {
    using EventSystems::Events::PreferenceStoreEvent;
    EventSystems::EventSystem::Instance().SendEvent<PreferenceStoreEvent>([&](auto& event) { event.Key = key; });
    OnChanged()(key);
}

}  // namespace Kavo::Platform
