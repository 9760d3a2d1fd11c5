#pragma once

#include <vector>

#include "framework/foundation/database/asset_ref.hpp"

namespace Nestwell {

// Empty when no database has that id.
template <class T>
Engine::Handle<T> FindAsset(std::string id) {
    return Kavo::Database::AssetRef<T>(std::move(id)).Asset();
}

// The assets of T's database that pass the test, in its order. The test never sees an empty entry.
template <class T, class Test>
std::vector<Engine::Handle<T>> FindAssets(Test test) {
    const auto database = Kavo::Database::RuntimeDatabaseManager::TryGetDatabase<T>();
    if (!database) return {};
    return database->FindAll([&](Engine::Handle<T> asset) { return asset && test(asset); });
}

}  // namespace Nestwell
