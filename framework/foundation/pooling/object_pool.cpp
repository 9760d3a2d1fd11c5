/*
 * Keeps the table of pools by type behind ObjectPoolManager. The table is a service of the running
 * application, so the pools belong to that application and not to a static variable.
 */
#include "framework/foundation/pooling/object_pool.hpp"

#include <fmt/format.h>

#include <typeindex>
#include <unordered_map>

#include "engine/core/application.hpp"
#include "engine/core/type_info.hpp"

namespace Kavo::Pooling {
namespace {

struct Pools {
    std::unordered_map<std::type_index, std::unique_ptr<IObjectPool>> byType;
};

}  // namespace

void ObjectPoolManager::ReturnObject(std::shared_ptr<IPoolObject> object) {
    if (!object) return;
    // typeid of the dereferenced object gives its dynamic type, so an object of a derived class
    // goes to the pool of that class, not of its base.
    if (IObjectPool* pool = FindPool(typeid(*object))) pool->Free(std::move(object));
}

IObjectPool* ObjectPoolManager::FindPool(const std::type_info& type) {
    // Objects still come back while the application is being taken down.
    const auto* pools = Engine::Application::Exists() ? Engine::Application::Current().FindService<Pools>() : nullptr;
    if (!pools) return nullptr;
    const auto found = pools->byType.find(type);
    return found != pools->byType.end() ? found->second.get() : nullptr;
}

IObjectPool& ObjectPoolManager::AddPool(const std::type_info& type, std::unique_ptr<IObjectPool> pool) {
    const auto [entry, isNew] = Engine::Service<Pools>().byType.try_emplace(type, std::move(pool));
    if (!isNew) throw std::invalid_argument(fmt::format("{} has a pool already.", Engine::FullNameOf(type)));
    // The map owns the pool through a pointer, so this reference stays valid when later pools make
    // the map grow.
    return *entry->second;
}

}  // namespace Kavo::Pooling
