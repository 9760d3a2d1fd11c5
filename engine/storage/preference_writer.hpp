#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/preference_file.hpp"

namespace Engine {

// The thread that writes a store's flushed changes to its file, in the order in which they were flushed, so that a
// disk that stalls stalls no frame. It keeps all that it was handed, so that a file that takes the store's place can
// be given the whole of it. All but its own thread call it from the store's thread.
class PreferenceWriter {
public:
    // The values of the keys that one flush changed; a key without a value is deleted.
    struct Changes {
        PreferenceStore::Keys keys;
        PreferenceStore::Values values;
    };

    // The values are those that the file holds.
    PreferenceWriter(std::unique_ptr<PreferenceFile> file, PreferenceStore::Values values);
    PreferenceWriter(const PreferenceWriter&) = delete;
    // Writes what it has been handed first.
    ~PreferenceWriter();

    void Hand(Changes changes);
    // Until everything handed over has been written or has failed. True when all of it is on disk.
    bool Wait();
    // Whether the last write left everything on disk.
    bool IsOnDisk();
    // What the player must be told, oldest first, since the last call.
    std::vector<PreferenceNotice> TakeNotices();
    // As PreferenceStore::NameGameKey.
    void NameGameKey(std::string key);
    // While held, it takes nothing.
    void Hold(bool held);

private:
    void Run();
    void Take(std::vector<Changes>& taken);
    // On the writer's thread, without the mutex.
    void WriteTaken(std::vector<Changes> taken);

    // The writer's own.
    std::unique_ptr<PreferenceFile> file;
    PreferenceStore::Values wanted;
    PreferenceStore::Keys unwritten;
    std::string gameKey;
    // Why writing, or writing the game, has failed since the last write that saved it, in English.
    std::set<std::string> failures;

    // Shared, under the mutex.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Changes> inbox;
    std::vector<PreferenceNotice> outbox;
    std::string namedGameKey;
    std::uint64_t handed = 0;
    std::uint64_t finished = 0;
    bool isOnDisk = true;
    bool isHeld = false;
    bool isEnding = false;
    // Started with the first changes, so that a store that never writes costs no thread.
    std::thread thread;
};

}  // namespace Engine
