#pragma once

#include "engine/storage/preference_store.hpp"

namespace Engine {

// The SQLite file behind a preference store. Every failure is a PreferenceStoreError.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path);
    ~PreferenceFile();

    PreferenceStore::Values Read();
    // One synced transaction. A changed key without a value is deleted.
    void Write(const PreferenceStore::Keys& changed, const PreferenceStore::Values& values);

private:
    class Database;
    class Lock;

    void Claim();
    std::filesystem::path MoveAside();

    std::filesystem::path path;
    std::unique_ptr<Lock> lock;
    std::unique_ptr<Database> database;
};

}  // namespace Engine
