/*
 * Runs one background thread that drains an inbox of changes into the file. Hand queues a batch
 * and counts it in `handed`; the thread takes the whole inbox, merges it into `wanted` and
 * `unwritten`, writes, and then raises `finished`, while Wait sleeps until both counts agree. The
 * mutex guards what both threads touch and is not held during the disk write, so Hand does not
 * wait for the disk.
 */
#include "engine/storage/preference_writer.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace Engine {

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceFile> file, PreferenceStore::Values values)
    : file(std::move(file)), wanted(std::move(values)) {}

PreferenceWriter::~PreferenceWriter() {
    {
        const std::scoped_lock lock(mutex);
        isEnding = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

void PreferenceWriter::Hand(Changes changes) {
    {
        const std::scoped_lock lock(mutex);
        inbox.push_back(std::move(changes));
        ++handed;
        if (!thread.joinable()) thread = std::thread(&PreferenceWriter::Run, this);
    }
    changed.notify_all();
}

bool PreferenceWriter::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return finished == handed; });
    return isOnDisk;
}

bool PreferenceWriter::IsOnDisk() {
    const std::scoped_lock lock(mutex);
    return isOnDisk;
}

std::vector<PreferenceNotice> PreferenceWriter::TakeNotices() {
    const std::scoped_lock lock(mutex);
    return std::exchange(outbox, {});
}

void PreferenceWriter::NameGameKey(std::string key) {
    const std::scoped_lock lock(mutex);
    namedGameKey = std::move(key);
}

void PreferenceWriter::Hold(bool held) {
    {
        const std::scoped_lock lock(mutex);
        isHeld = held;
    }
    changed.notify_all();
}

// An ending writer still writes what it holds, held or not.
void PreferenceWriter::Run() {
    for (std::vector<Changes> taken;; taken.clear()) {
        Take(taken);
        // Take comes back with nothing only when the writer is ending, so whatever was still
        // queued is written first.
        if (taken.empty()) return;
        const std::uint64_t count = taken.size();
        WriteTaken(std::move(taken));
        {
            const std::scoped_lock lock(mutex);
            // Raised after WriteTaken has stored isOnDisk and the notices, so that a woken waiter
            // finds both. With handed at 4 and finished at 1, taking 3 batches brings finished to
            // 4.
            finished += count;
        }
        changed.notify_all();
    }
}

void PreferenceWriter::Take(std::vector<Changes>& taken) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return isEnding || (!inbox.empty() && !isHeld); });
    taken.swap(inbox);
    gameKey = namedGameKey;
}

// The changes that wait are written together, in one transaction, so that the disk catches up with the game. Changes
// that fail, and keys that the file refuses, wait for the next.
void PreferenceWriter::WriteTaken(std::vector<Changes> taken) {
    // Batches are merged in order, so the later wins: a set to 1 and then deleted leaves no a in
    // wanted but keeps a in unwritten, which makes the file delete it.
    for (Changes& changes : taken) {
        for (const std::string& key : changes.keys) {
            if (auto entry = changes.values.find(key); entry != changes.values.end()) {
                wanted.insert_or_assign(key, std::move(entry->second));
            } else {
                wanted.erase(key);
            }
            unwritten.insert(key);
        }
    }
    std::vector<PreferenceNotice> notices;
    std::optional<PreferenceNotice> failure;
    try {
        PreferenceFile::Written written = file->Write(unwritten, wanted, gameKey);
        // A throw skips this, so unwritten keeps its keys for the next attempt.
        unwritten = std::move(written.refused);
        notices = std::move(written.notices);
        failure = std::move(written.failure);
    } catch (const PreferenceStoreError& error) {
        failure = {LogLevel::Error, error.words, error.detail};
    }
    if (failure) {
        // A reason already in the set is not told again; a write without a failure empties the
        // set.
        if (failures.emplace(failure->words.english).second) notices.push_back(std::move(*failure));
    } else if (!failures.empty()) {
        notices.push_back({LogLevel::Warning, {"The game is saved again.", "Das Spiel wird wieder gespeichert."}});
        failures.clear();
    }
    const std::scoped_lock lock(mutex);
    isOnDisk = unwritten.empty();
    std::ranges::move(notices, std::back_inserter(outbox));
}

}  // namespace Engine
