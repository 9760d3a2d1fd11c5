/*
 * Keeps settings in memory and lets a writer thread carry the changes to disk. Reads are answered
 * from `values`, while Set, DeleteKey and DeleteAll also note the touched keys in `changed`. Flush
 * turns those keys into a batch for the writer, and Deliver brings the writer's notices back to
 * the calling thread. A store without a writer takes reads and sets the same way, but nothing
 * leaves memory. The application's shared store sits behind Preferences(), delivers at the end of
 * a frame, and flushes on pause changes and at its end.
 */
#include "engine/storage/preference_store.hpp"

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/tracked.hpp"
#include "engine/storage/preference_file.hpp"
#include "engine/storage/preference_writer.hpp"

namespace Engine {
namespace {

std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value gives an empty path, which the callers take as no folder:
    // "data" is refused, "/home/a" is taken.
    return value && *value == '/' ? value : "";
}

std::filesystem::path DataHome() {
    if (auto folder = FolderFromEnvironment("XDG_DATA_HOME"); !folder.empty()) return folder;
    if (auto home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share";
    return {};
}

struct SharedStore : Tracked {
    SharedStore() {
        Application& application = Application::Current();
        // With no file the default store stays, which has no writer, so its values last no longer
        // than the process.
        if (const std::filesystem::path file = PreferencesFile(); !file.empty()) store = PreferenceStore(file);
        application.onPauseChanged.Add(this, &SharedStore::HandlePauseChanged);
        application.On(Phase::EndOfFrame).Add(this, &SharedStore::Deliver);
    }
    // The store's own destructor waits for what was flushed but drops the rest, so the last
    // changes must be flushed here, while the store still lives.
    ~SharedStore() override { Sync(); }

    // A game that goes to the background may be ended there, so its save must be on disk; one that comes back need not
    // wait for a disk that stalls.
    void HandlePauseChanged(bool isPaused) {
        if (isPaused) {
            Sync();
        } else {
            store.Flush();
        }
    }
    void Sync() { store.Sync(); }
    void Deliver() { store.Deliver(); }

    PreferenceStore store;
};

// Before the player's words, for whoever looks into a failure that the game cannot tell apart.
void LogDetail(const std::string& detail) {
    if (!detail.empty()) Log::Warning(detail);
}

}  // namespace

PreferenceStore& Preferences() { return Service<SharedStore>().store; }

std::filesystem::path PreferencesFile() {
    const std::filesystem::path& folder = Application::Current().settings.dataFolder;
    return folder.empty() ? folder : folder / "preferences.db";
}

std::filesystem::path UserDataFolder(std::string_view name) {
    const std::filesystem::path home = DataHome();
    if (home.empty()) {
        Notices::Tell(
            LogLevel::Warning,
            {"There is nowhere to save the game: neither XDG_DATA_HOME nor HOME names a folder. You can play, "
             "but nothing is saved.",
             "Das Spiel kann nirgends speichern: Weder XDG_DATA_HOME noch HOME nennt einen Ordner. Du kannst "
             "spielen, aber es wird nichts gespeichert."});
        return {};
    }
    return home / name;
}

PreferenceStore::PreferenceStore() = default;

// A failure leaves through the handler, which logs the library's detail and then rethrows by
// itself, as a constructor's handler does, so no store comes into being.
PreferenceStore::PreferenceStore(const std::filesystem::path& path) try {
    auto file = std::make_unique<PreferenceFile>(path);
    values = file->Read();
    // The writer gets its own copy of the values, so that its thread shares no map with this
    // store.
    writer = std::make_unique<PreferenceWriter>(std::move(file), values);
} catch (const PreferenceStoreError& error) {
    LogDetail(error.detail);
}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;

PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept {
    if (this == &other) return *this;
    Finish();
    writer = std::move(other.writer);
    values = std::move(other.values);
    changed = std::move(other.changed);
    return *this;
}

PreferenceStore::~PreferenceStore() { Finish(); }

// The order matters: a held writer would not finish, so the hold goes before the wait, and the
// notices are fetched before the writer that keeps them is destroyed. A moved-from store has no
// writer and returns at once.
void PreferenceStore::Finish() {
    if (!writer) return;
    writer->Hold(false);
    writer->Wait();
    Deliver();
    writer.reset();
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<PreferenceStore::Value> PreferenceStore::Get(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new entry starts as the integer 0, so without isNew a first Set of 0 would look unchanged
    // and would not reach the file.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    changed.insert(entry->first);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key))) changed.emplace(key);
}

void PreferenceStore::DeleteAll() {
    // The keys must be noted before the map is cleared, since the writer is told of a deletion by
    // its key.
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

void PreferenceStore::Flush() {
    Deliver();
    // A write that failed is tried again, with or without changes.
    if (!writer || (changed.empty() && writer->IsOnDisk())) return;
    PreferenceWriter::Changes changes;
    for (const std::string& key : changed) {
        // A key that finds no value here was deleted: after setting a to 1 and deleting b, keys
        // holds a and b, values holds a alone.
        if (const auto entry = values.find(key); entry != values.end()) changes.values.insert(*entry);
    }
    changes.keys = std::exchange(changed, {});
    writer->Hand(std::move(changes));
}

bool PreferenceStore::WaitForWriter() {
    const bool isOnDisk = !writer || writer->Wait();
    Deliver();
    return isOnDisk;
}

bool PreferenceStore::Sync() {
    Flush();
    return WaitForWriter();
}

void PreferenceStore::Deliver() {
    if (!writer) return;
    for (PreferenceNotice& notice : writer->TakeNotices()) {
        LogDetail(notice.detail);
        if (!notice.words.english.empty()) Notices::Tell(notice.level, std::move(notice.words));
    }
}

void PreferenceStore::NameGameKey(std::string key) {
    if (writer) writer->NameGameKey(std::move(key));
}

void PreferenceStore::HoldWriter(bool held) {
    if (writer) writer->Hold(held);
}

}  // namespace Engine
