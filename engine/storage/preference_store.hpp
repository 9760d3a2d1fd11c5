#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PreferenceFile;

// Its message is written for the player.
struct PreferenceStoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Integers, floats and texts that outlive the process. Changes stay in memory until Flush.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    // A store without a file.
    PreferenceStore();
    // Holds the file for as long as it lives. A damaged file is moved aside and the store starts empty.
    // Throws PreferenceStoreError when another store holds the file, or when it exists and cannot be read.
    explicit PreferenceStore(const std::filesystem::path& path);
    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;
    ~PreferenceStore();

    // The fallback serves for a missing key and for a value of another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // Whatever its type; none for a missing key.
    std::optional<Value> Get(std::string_view key) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes all changes or none, and waits for the disk. The changes that fail wait for the next flush. Why a flush
    // fails is logged once for each reason until a flush succeeds, and that flush says so.
    bool Flush();

private:
    template <class T>
    const T* Find(std::string_view key) const;

    std::unique_ptr<PreferenceFile> file;
    Values values;
    Keys changed;
    // Why flushes have failed since the last one that succeeded, as it was logged.
    std::set<std::string> refusals;
};

// The running application's store, opened on first use: "preferences.db" in its data folder, or in memory when it has
// none. It is flushed when the application pauses or ends.
PreferenceStore& Preferences();
// The file of that store; empty while it has none.
std::filesystem::path PreferencesFile();

// $XDG_DATA_HOME/<name>. Throws PreferenceStoreError when the user has no home.
std::filesystem::path UserDataFolder(std::string_view name);

}  // namespace Engine
