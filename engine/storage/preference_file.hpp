#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/notices.hpp"
#include "engine/storage/preference_store.hpp"

namespace Engine {

// What the player must know of a write that went through.
struct PreferenceNotice {
    LogLevel level;
    // Empty for a notice that is for the log alone.
    PlayerWords words;
    // As in PreferenceStoreError.
    std::string detail = {};
};

// The SQLite file behind a preference store, and the locks that keep out another copy of the game. Every
// failure is a PreferenceStoreError. Made and read on one thread, it may then be written on another.
class PreferenceFile {
public:
    // What a write that went through leaves undone, and what the player must hear of it.
    struct Written {
        std::vector<PreferenceNotice> notices;
        // The keys that the table refused, which are not on disk.
        PreferenceStore::Keys refused;
        // When it refused the game's key: said as a save that fails is said, each time.
        std::optional<PreferenceNotice> failure;
    };

    explicit PreferenceFile(std::filesystem::path path);
    ~PreferenceFile();

    PreferenceStore::Values Read();
    // One synced transaction. A changed key without a value is deleted. When the path no longer names the file that
    // was read or last written, or something else has written that file since, every value is written to the file
    // that the path names now. A key that the table refuses is left out, and logged once; the player hears of the
    // game's key as of a failed save, and of the others once, as some settings.
    Written Write(const PreferenceStore::Keys& changed, const PreferenceStore::Values& values,
                  std::string_view gameKey);

private:
    class Database;
    class Lock;
    class Presence;

    PreferenceStore::Values ReadValues();
    void Claim();
    bool NamesOpenFile() const;
    bool HasLostLog() const;
    void ForgetLog();
    void Connect();
    std::filesystem::path MoveAside();
    // What SQLite said of each key that the table refused.
    using Refusals = std::map<std::string, std::string, std::less<>>;

    Written Report(bool wasRewritten, const Refusals& refused, std::string_view gameKey);

    std::filesystem::path path;
    std::unique_ptr<Presence> presence;
    std::unique_ptr<Lock> lock;
    std::unique_ptr<Database> database;
    // Once the path names another file, or the file holds what another wrote, it is due to hold every value until a
    // write succeeds.
    bool isRewriteDue = false;
    // Logged once each.
    PreferenceStore::Keys refusedKeys;
    bool hasToldOfSettings = false;
};

}  // namespace Engine
