#pragma once

#include <optional>
#include <string>

#include "engine/core/multicast.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/time/date_time.hpp"
#include "framework/foundation/serialization/binary_formatter.hpp"

namespace Kavo::Platform {

// Stores one value encrypted, under the hash of its key. An empty secret is no secret.
struct Secret {
    Secret() = default;
    explicit Secret(std::string_view text) : text(text) {}

    explicit operator bool() const { return !text.empty(); }

    std::string text;
};

// Typed access to the preference store. Writes reach the disk with Save. A missing or damaged entry reads as the
// default, and so does one that is read with the wrong secret.
class PreferenceStoreManager {
public:
    // After every write and after DeleteKey, with the key as it was given.
    static Engine::Multicast<const std::string&>& OnChanged();
    static Engine::Multicast<const std::string&>& OnDeleteKey();
    static Engine::Multicast<>& OnDeleteAll();

    static void SetInt(const std::string& key, int value, const Secret& secret = {});
    static void SetFloat(const std::string& key, float value, const Secret& secret = {});
    static void SetBool(const std::string& key, bool value, const Secret& secret = {});
    static void SetString(const std::string& key, std::string value, const Secret& secret = {});
    static void SetDateTime(const std::string& key, Engine::DateTime value, const Secret& secret = {});
    // False, with the entry left as it was, when the object cannot be serialized.
    static bool SetObject(const std::string& key, const Serialization::GraphRoot& value, const Secret& secret = {});

    static int GetInt(const std::string& key, int defaultValue = 0, const Secret& secret = {});
    static float GetFloat(const std::string& key, float defaultValue = 0, const Secret& secret = {});
    static bool GetBool(const std::string& key, bool defaultValue = false, const Secret& secret = {});
    static std::string GetString(const std::string& key, std::string_view defaultValue = {}, const Secret& secret = {});
    static Engine::DateTime GetDateTime(const std::string& key, Engine::DateTime defaultValue = {},
                                        const Secret& secret = {});

    static int GetInt(const std::string& key, const Secret& secret) { return GetInt(key, 0, secret); }
    static float GetFloat(const std::string& key, const Secret& secret) { return GetFloat(key, 0, secret); }
    static bool GetBool(const std::string& key, const Secret& secret) { return GetBool(key, false, secret); }
    // None when there is a secret and nothing can be decrypted with it.
    static std::optional<std::string> GetString(const std::string& key, const Secret& secret);

    // None for a missing entry and, after logging why, for one that does not hold the expected class.
    static Serialization::AnyRecord GetObject(const std::string& key, const Engine::TypeInfo* expected,
                                              const Secret& secret = {});

    template <class T>
    static std::shared_ptr<T> GetObject(const std::string& key, const Secret& secret = {}) {
        return GetObject(key, &Engine::TypeOf<T>(), secret).template As<T>();
    }

    // Stores the default when there is no entry. An unreadable entry is left alone.
    template <class T>
    static std::shared_ptr<T> GetObject(const std::string& key, std::shared_ptr<T> defaultValue,
                                        const Secret& secret = {}) {
        if (!HasKey(key, static_cast<bool>(secret))) {
            SetObject(key, defaultValue, secret);
            return defaultValue;
        }
        const std::shared_ptr<T> stored = GetObject<T>(key, secret);
        return stored ? stored : defaultValue;
    }

    // A clear entry as the store holds it, whatever its type, such as a number where a text belongs; none when missing.
    static std::optional<Engine::PreferenceStore::Value> GetValue(const std::string& key);
    static void SetValue(const std::string& key, Engine::PreferenceStore::Value value);

    static bool HasKey(const std::string& key, bool isEncrypted = false);
    // Deletes the encrypted entry when there is a secret, else the clear one.
    static void DeleteKey(const std::string& key, const Secret& secret = {});
    // Also saves.
    static void DeleteAll();
    // Hands the changes to the store's writer, which writes them to disk soon after, in order
    // (Engine::PreferenceStore::Flush).
    static void Save();

    // Sends a PreferenceStoreEvent, then raises OnChanged.
    static void NotifyKeyHasChanged(const std::string& key);
};

}  // namespace Kavo::Platform
