/*
 * Gives the record's item to the local player on a tap or when a delay runs out. UpdateData begins
 * and ends each use of the pooled component: a record comes in on placing, null on the return to
 * the pool.
 */
#include "game/world/collectibles/collectible.hpp"

#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/screens.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"

namespace Nestwell::GameLogic::World {
namespace {

constexpr float AutoCollectSeconds = 3;

}  // namespace

void Collectible::Describe(Engine::Type<Collectible>& type) {
    type.Base<CachedComponent>().Message("OnReturnedToPool", &Collectible::OnReturnedToPool);
}

void Collectible::UpdateData(std::shared_ptr<CollectibleRecord> record) {
    collectibleRecord = std::move(record);
    // A delay left over from the previous item would otherwise collect the new one.
    autoCollectRoutine.Stop();
    if (collectibleRecord && collectibleRecord->AutoCollect()) autoCollectRoutine = StartRoutine(CollectLater());
}

Engine::Coroutine Collectible::CollectLater() {
    co_yield Engine::WaitForSeconds(AutoCollectSeconds);
    Collect();
}

void Collectible::Collect() {
    // The local copy is needed because a return to the pool empties the member.
    const auto record = collectibleRecord;
    if (!record) return;
    Screens().ShowItemCollected(GetSceneObject(), record->GetItemRecord());
    LocalPlayer::Instance().Collect(record);

    // Collecting normally returns it to the pool, from where it may already have been taken for another item.
    if (collectibleRecord == record && !CollectiblesManager::RemoveCollectible(record)) {
        // Reached when there is no manager or it does not list this instance.
        Kavo::Pooling::SceneObjectPool::ReturnToPool(GetSceneObject());
    }
}

}  // namespace Nestwell::GameLogic::World
