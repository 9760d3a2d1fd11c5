/*
 * Builds and describes the saved form of a find: its item, its pose, and the id of its spawn point
 * if it has one.
 */
#include "game/world/collectibles/collectible_record.hpp"

#include "game/model/items/item_record.hpp"
#include "game/world/spawnpoint.hpp"

namespace Nestwell::GameLogic::World {

void CollectibleRecord::Describe(Engine::Type<CollectibleRecord>& type) {
    Kavo::Serialization::Serializable(type)
        .Base<SerializedUnique>()
        .Field("itemRecord", &CollectibleRecord::itemRecord, Engine::Required)
        .Field("spawnpointSettingsId", &CollectibleRecord::spawnpointSettingsId)
        .Field("position", &CollectibleRecord::position)
        .Field("rotation", &CollectibleRecord::rotation)
        .Field("autoCollect", &CollectibleRecord::autoCollect);
}

// Copies the spawn point's pose as well as its id, so the find still has a place when that id no
// longer leads to a spawn point.
CollectibleRecord::CollectibleRecord(const Spawnpoint& spawnpoint, std::shared_ptr<ItemRecord> itemRecord,
                                     bool autoCollect)
    : CollectibleRecord(spawnpoint.Position(), spawnpoint.Rotation(), std::move(itemRecord), autoCollect) {
    // Set in the body, since a constructor that delegates cannot initialize members itself.
    spawnpointSettingsId = spawnpoint.Guid();
}

CollectibleRecord::CollectibleRecord(Engine::Vector3 position, Engine::Quaternion rotation,
                                     std::shared_ptr<ItemRecord> itemRecord, bool autoCollect)
    : itemRecord(std::move(itemRecord)), position(position), rotation(rotation), autoCollect(autoCollect) {}

}  // namespace Nestwell::GameLogic::World
