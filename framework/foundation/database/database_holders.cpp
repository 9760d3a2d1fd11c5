/*
 * Finds databases by asset type through an index built on demand, and starts or stops all
 * databases of the runtime manager together. Changes to a holder's list show only after its index
 * is forgotten, which Initialize does for the manager.
 */
#include "framework/foundation/database/database_holders.hpp"

#include "engine/assets/content.hpp"

namespace Kavo::Database {

DatabaseHolder::Database DatabaseHolder::FindDatabase(const std::type_info& assetType) {
    const auto found = GetIndex().find(assetType);
    // Reading `index` directly relies on the GetIndex call above, which has filled it.
    return found != index->end() ? found->second : Database();
}

const DatabaseHolder::Index& DatabaseHolder::GetIndex() {
    if (index) return *index;
    index.emplace();
    for (const Database& database : databases) {
        // Empty slots are skipped. Of two databases for one type, the later in the list replaces
        // the earlier.
        if (database) (*index)[database->ObjectType()] = database;
    }
    return *index;
}

void RuntimeDatabaseManager::Describe(Engine::Type<RuntimeDatabaseManager>& type) {
    type.Base<DataAsset>().Field("databases", &RuntimeDatabaseManager::databases);
}

Engine::Handle<RuntimeDatabaseManager> RuntimeDatabaseManager::Instance() {
    return Engine::LoadResource<RuntimeDatabaseManager>("RuntimeDatabaseManager");
}

DatabaseHolder::Index RuntimeDatabaseManager::Databases() { return Instance() ? Instance()->GetIndex() : Index(); }

bool RuntimeDatabaseManager::IsInitialized() {
    // True also when there is no manager or no database, since all_of holds for an empty map.
    return std::ranges::all_of(Databases(), [](const auto& entry) { return entry.second->IsInitialized(); });
}

void RuntimeDatabaseManager::Initialize() {
    if (Instance()) Instance()->ForgetIndex();
    for (const auto& [type, database] : Databases()) database->Initialize();
}

void RuntimeDatabaseManager::Shutdown() {
    // One uninitialized database is enough to leave all of them untouched.
    if (!IsInitialized()) return;
    for (const auto& [type, database] : Databases()) database->Shutdown();
}

void Data::Describe(Engine::Type<Data>& type) { type.Base<ComponentSingleton>().Field("databases", &Data::databases); }

}  // namespace Kavo::Database
