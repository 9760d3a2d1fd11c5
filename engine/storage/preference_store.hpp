#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/notices.hpp"

namespace Engine {

class PreferenceWriter;

struct PreferenceStoreError : PlayerError {
    explicit PreferenceStoreError(PlayerWords words, std::string detail = {})
        : PlayerError(std::move(words)), detail(std::move(detail)) {}

    // What a library said of the failure, for the log only: the player's words are the game's own in each language.
    std::string detail;
};

// Integers, floats and texts that outlive the process. Changes stay in memory until Flush hands them to the store's
// writer, a thread that writes them to the file in the order of the flushes, so that a disk that stalls stalls no
// frame. What it has to say reaches the log and the player on the store's own thread.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    // A store without a file.
    PreferenceStore();
    // Holds the file for as long as it lives. A damaged file is moved aside and the store starts empty, which the
    // player is told. Throws PreferenceStoreError when another store holds the file, or when it exists and cannot be
    // read.
    explicit PreferenceStore(const std::filesystem::path& path);
    PreferenceStore(PreferenceStore&&) noexcept;
    // The store that is replaced first ends as it would be destroyed.
    PreferenceStore& operator=(PreferenceStore&&) noexcept;
    // Waits for the writer, which writes what it was handed. Changes that were not flushed are lost.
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

    // Hands the changes to the writer and returns at once: they are not on disk yet. The writer writes each flush's
    // changes all or none, and waits for the disk; the flushes that wait for it are written in one go, the later
    // winning, so that a kill loses nothing that a finished write wrote and leaves no flush half written. Changes that
    // fail wait for the next flush. Why writing fails is told once for each reason until a write succeeds, and that
    // write says so. A key that the file's table refuses is left out, is not on disk, and waits for the next flush.
    void Flush();
    // Waits until the writer has written or failed to write what it was handed. True when all that was flushed so far
    // is on disk.
    bool WaitForWriter();
    // Flushes, and waits for the writer.
    bool Sync();
    // Tells the player, from the calling thread, what the writer has to say. Flush and Sync do so too, and the
    // application's store does so every frame.
    void Deliver();
    // The key under which the player's game is kept. When the file's table refuses it, the player hears that the game
    // cannot be saved, as of a write that fails; other keys that it refuses are some settings to them.
    void NameGameKey(std::string key);
    // While held, the writer takes no changes, so that a test can see what goes on meanwhile. A Sync would wait for
    // ever; the store's end lets go of it.
    void HoldWriter(bool held);

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Finish();

    // Holds the file.
    std::unique_ptr<PreferenceWriter> writer;
    Values values;
    Keys changed;
};

// The running application's store, opened on first use: "preferences.db" in its data folder, or in memory when it has
// none. It is flushed, and waited for, when the application pauses or ends.
PreferenceStore& Preferences();
// The file of that store; empty while it has none.
std::filesystem::path PreferencesFile();

// $XDG_DATA_HOME/<name>. When the user has no home, none: the player is told that the game is not saved.
std::filesystem::path UserDataFolder(std::string_view name);

}  // namespace Engine
