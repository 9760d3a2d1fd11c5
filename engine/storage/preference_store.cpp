#include "engine/storage/preference_store.hpp"

#include <cstdlib>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/preference_file.hpp"

namespace Engine {
namespace {

std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

std::filesystem::path DataHome() {
    if (auto folder = FolderFromEnvironment("XDG_DATA_HOME"); !folder.empty()) return folder;
    if (auto home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share";
    throw PreferenceStoreError("There is nowhere to save: neither XDG_DATA_HOME nor HOME names a folder");
}

struct SharedStore : Tracked {
    SharedStore() {
        Application& application = Application::Current();
        if (const std::filesystem::path file = PreferencesFile(); !file.empty()) store = PreferenceStore(file);
        application.onPauseChanged.Add(this, &SharedStore::Flush);
    }
    ~SharedStore() override { Flush(); }

    void Flush() { store.Flush(); }

    PreferenceStore store;
};

}  // namespace

PreferenceStore& Preferences() { return Service<SharedStore>().store; }

std::filesystem::path PreferencesFile() {
    const std::filesystem::path& folder = Application::Current().settings.dataFolder;
    return folder.empty() ? folder : folder / "preferences.db";
}

std::filesystem::path UserDataFolder(std::string_view name) { return DataHome() / name; }

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& path)
    : file(std::make_unique<PreferenceFile>(path)), values(file->Read()) {}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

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
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    changed.insert(entry->first);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key))) changed.emplace(key);
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

bool PreferenceStore::Flush() {
    try {
        if (file && !changed.empty()) file->Write(changed, values);
    } catch (const PreferenceStoreError& error) {
        if (refusals.emplace(error.what()).second) Log::Error(error.what());
        return false;
    }
    changed.clear();
    if (!refusals.empty()) Log::Warning("The game is saved again.");
    refusals.clear();
    return true;
}

}  // namespace Engine
