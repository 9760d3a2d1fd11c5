/*
 * Keeps player records by key in a map on the CloudSave service, and lets the caller settle
 * conflicts.
 */
#include "game/services/cloud_save.hpp"

#include "engine/core/application.hpp"

namespace Nestwell::Platform {

CloudSave::Record CloudSave::GetPlayerRecord(const std::string& key) {
    const auto& cache = Engine::Service<CloudSave>().cachedPreferences;
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : nullptr;
}

void CloudSave::SetPlayerRecord(const std::string& key, const Record& value, const CompareFunc& compareFunc) {
    const Record cached = GetPlayerRecord(key);
    // compareFunc decides only when a non-null record is already there; otherwise value is stored
    // as given, even a null one.
    Engine::Service<CloudSave>().cachedPreferences[key] = cached && compareFunc ? compareFunc(value, cached) : value;
}

void CloudSave::DeleteAll() { Engine::Service<CloudSave>().cachedPreferences.clear(); }

}  // namespace Nestwell::Platform
