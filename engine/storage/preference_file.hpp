#pragma once

#include <vector>

#include "engine/core/notices.hpp"
#include "engine/storage/preference_store.hpp"

namespace Engine {

// What the player must know of a write that went through.
struct PreferenceNotice {
    LogLevel level;
    PlayerWords words;
    // As in PreferenceStoreError.
    std::string detail = {};
};

// The SQLite file behind a preference store, and the locks that keep out another copy of the game. Every
// failure is a PreferenceStoreError. Made and read on one thread, it may then be written on another.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path);
    ~PreferenceFile();

    PreferenceStore::Values Read();
    // One synced transaction. A changed key without a value is deleted. When the path no longer names the file that
    // was read or last written, or something else has written that file since, every value is written to the file
    // that the path names now. A key that the table refuses is left out, and said once.
    std::vector<PreferenceNotice> Write(const PreferenceStore::Keys& changed, const PreferenceStore::Values& values);

private:
    class Database;
    class Lock;
    class Presence;

    PreferenceStore::Values ReadValues();
    void Claim();
    bool NamesOpenFile() const;
    void ForgetLog();
    void Connect();
    std::filesystem::path MoveAside();
    std::vector<PreferenceNotice> Report(bool wasRewritten, const std::vector<std::string>& refused);

    std::filesystem::path path;
    std::unique_ptr<Presence> presence;
    std::unique_ptr<Lock> lock;
    std::unique_ptr<Database> database;
    // Once the path names another file, or the file holds what another wrote, it is due to hold every value until a
    // write succeeds.
    bool isRewriteDue = false;
    // Told once each.
    PreferenceStore::Keys refusedKeys;
};

}  // namespace Engine
