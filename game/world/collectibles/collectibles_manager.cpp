/*
 * Keeps a player's collectibles and their scene instances in step. Initialize places the saved
 * ones and sets the player; from then on Update spawns new ones when they fall due, until
 * Shutdown. A new record goes through Spawn, which enters it in the player's list before Place
 * takes a model from the pool and hands it the record.
 */
#include "game/world/collectibles/collectibles_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/math/vector.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/items/item_components.hpp"
#include "game/model/items/item_record.hpp"
#include "game/model/player/player.hpp"
#include "game/model/player/player_record.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "game/world/collectibles/collectible_record.hpp"

namespace Nestwell::GameLogic::World {
using Kavo::Pooling::SceneObjectPool;

void CollectiblesManager::Describe(Engine::Type<CollectiblesManager>& type) {
    type.Base<CachedComponent>()
        .Field("timeRange", &CollectiblesManager::timeRange)
        .Field("spawnpoints", &CollectiblesManager::spawnpoints);
}

void CollectiblesManager::Initialize(IPlayer& player) {
    const auto manager = Instance();
    if (!manager) return;
    // Runs over a copy, which stays valid if the player's own list changes meanwhile.
    for (const auto& record : std::vector(player.Record()->Collectibles())) {
        if (!manager->FindInstance(record)) manager->Place(record);
    }
    manager->currentPlayer = &player;
}

void CollectiblesManager::Shutdown() {
    const auto manager = Instance();
    if (!manager) return;
    // The list is emptied before the first return, and a handle whose object has gone is skipped.
    for (const auto& collectible : std::exchange(manager->collectibleInstances, {})) {
        if (collectible) SceneObjectPool::ReturnToPool(collectible->GetSceneObject());
    }
    manager->currentPlayer = nullptr;
}

bool CollectiblesManager::SpawnRandomCollectible(IPlayer& player, bool autoCollect) {
    const Spawnpoint* spawnpoint = GetRandomFreeSpawnpoint(player);
    const auto item = spawnpoint ? GameSettings::GetRandomItem() : nullptr;
    if (!item) return false;
    const auto stack = std::make_shared<ItemRecord>(item);
    return Spawn(player, std::make_shared<CollectibleRecord>(*spawnpoint, stack, autoCollect));
}

bool CollectiblesManager::SpawnCollectible(IPlayer& player, Engine::Vector3 position, Engine::Quaternion rotation,
                                           Engine::Handle<ItemSettings> item, bool autoCollect) {
    if (!item || !Instance()) return false;
    const auto stack = std::make_shared<ItemRecord>(item);
    return Instance()->Spawn(player, std::make_shared<CollectibleRecord>(position, rotation, stack, autoCollect));
}

bool CollectiblesManager::RemoveCollectible(std::shared_ptr<CollectibleRecord> record) {
    const auto collectible = Instance() ? Instance()->FindInstance(record) : nullptr;
    if (!collectible) return false;
    // The handle must leave the list too, or it would go on pointing at an object that the pool
    // may lend to another item.
    std::erase(Instance()->collectibleInstances, collectible);
    SceneObjectPool::ReturnToPool(collectible->GetSceneObject());
    return true;
}

const Spawnpoint* CollectiblesManager::TryGetSpawnpoint(std::string_view spawnpointGuid) const {
    return FindSpawnpoint(spawnpoints, spawnpointGuid);
}

// A find placed by its pose, or kept at its saved pose once its spawn point has gone, takes that place too: a second
// one there would hide under it and pay again.
const Spawnpoint* CollectiblesManager::GetRandomFreeSpawnpoint(IPlayer& player) const {
    // A find 0.005 away blocks the spawn point, one 0.02 away does not.
    constexpr float SamePlace = 0.01f;
    const auto& finds = player.Record()->Collectibles();
    return PickSpawnpoint(spawnpoints, [&](const Spawnpoint& spawnpoint) {
        // A find that names this spawn point blocks it wherever the find's saved pose lies.
        return !player.Record()->TryGetCollectible(spawnpoint.Guid()) &&
               std::ranges::none_of(finds, [&](const auto& find) {
                   return glm::distance(find->Position(), spawnpoint.Position()) < SamePlace;
               });
    });
}

// After an absence it catches up, one item for each interval, until one finds no room.
void CollectiblesManager::Update() {
    const auto record = currentPlayer ? currentPlayer->Record() : nullptr;
    if (!record || !record->CanAddCollectible()) return;

    const Engine::DateTime now = Engine::DateTime::Now();
    // Due at 100 s, with now at 250 s and intervals of 60, 50 and 45 s, it spawns three items
    // while the due time moves to 160, 210 and 255. The player is read anew on each turn, so a
    // Shutdown during a spawn ends the loop.
    while (currentPlayer && record->NextCollectibleSpawn() < now) {
        // A failed spawn drops the rest of the backlog: the next try comes one interval after now.
        if (!SpawnRandomCollectible(*currentPlayer, false))
            return record->SetNextCollectibleSpawn(now + RandomInterval());
        // Counts from the old due time, not from now, so that no elapsed time is lost.
        record->SetNextCollectibleSpawn(record->NextCollectibleSpawn() + RandomInterval());
    }
}

Engine::TimeSpan CollectiblesManager::RandomInterval() const {
    return Engine::TimeSpan::FromSeconds(timeRange.RandomRange());
}

bool CollectiblesManager::Spawn(IPlayer& player, const std::shared_ptr<CollectibleRecord>& record) {
    // Asked first, so that a refusal leaves nothing in the scene.
    if (!player.AddCollectible(record)) return false;
    Place(record);
    return true;
}

// A spawn point that still exists counts for more than the saved pose.
void CollectiblesManager::Place(const std::shared_ptr<CollectibleRecord>& record) {
    // An item without a model stays in the player's list but gets no instance, and Spawn still
    // returns true.
    const auto look = record->GetItemRecord()->GetComponent<ModelComponent>();
    if (!look || !look->Model()) return;
    // UpdateData is called through this component below, so a model without one must not be
    // instantiated.
    if (!look->Model()->GetComponent<Collectible>()) {
        return Engine::Log::Error("The item's model has no Collectible at its root.", look->Model().Get());
    }

    const auto& spawnpointId = record->SpawnpointSettingsId();
    const Spawnpoint* spawnpoint = spawnpointId ? TryGetSpawnpoint(*spawnpointId) : nullptr;
    const auto instance =
        SceneObjectPool::Instantiate(look->Model(), nullptr, spawnpoint ? spawnpoint->Position() : record->Position(),
                                     spawnpoint ? spawnpoint->Rotation() : record->Rotation());
    collectibleInstances.emplace_back(instance->GetComponent<Collectible>())->UpdateData(record);
}

Engine::Handle<Collectible> CollectiblesManager::FindInstance(const std::shared_ptr<CollectibleRecord>& record) const {
    return Kavo::Extensions::ListExtension::FindLastOrDefault(collectibleInstances, [&](const auto& collectible) {
        // Records match by identity, not by content.
        return collectible && collectible->GetCollectibleRecord() == record;
    });
}

}  // namespace Nestwell::GameLogic::World
