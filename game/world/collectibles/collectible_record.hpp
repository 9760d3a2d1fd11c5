/*
 * Holds what is needed to place a find again after loading. CollectiblesManager reads the pose and
 * item when it places the record, and Collectible reads the auto-collect flag when it receives it.
 */
#pragma once

#include "framework/foundation/serialization/serialized_unique.hpp"
#include "framework/foundation/serialization/serialized_values.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic::World {

// An item that lies in the grounds.
class CollectibleRecord final : public Kavo::Serialization::SerializedUnique {
public:
    static void Describe(Engine::Type<CollectibleRecord>& type);

    CollectibleRecord(const Spawnpoint& spawnpoint, std::shared_ptr<ItemRecord> itemRecord, bool autoCollect);
    CollectibleRecord(Engine::Vector3 position, Engine::Quaternion rotation, std::shared_ptr<ItemRecord> itemRecord,
                      bool autoCollect);
    // Leaves the item empty for the reader to fill in; the manager's Place needs one.
    explicit CollectibleRecord(Kavo::Serialization::ForReading reading) : SerializedUnique(reading) {}

    const std::shared_ptr<ItemRecord>& GetItemRecord() const { return itemRecord; }
    // None when it was placed by position.
    const std::optional<std::string>& SpawnpointSettingsId() const { return spawnpointSettingsId; }

    Engine::Vector3 Position() const { return position; }
    // Changes the record alone. An instance already in the scene got its pose when it was placed
    // and does not move.
    void SetPosition(Engine::Vector3 value) { position = value; }
    Engine::Quaternion Rotation() const { return rotation; }
    void SetRotation(Engine::Quaternion value) { rotation = value; }
    bool AutoCollect() const { return autoCollect; }
    // Has no effect on a delay already running, as the flag is read in Collectible::UpdateData.
    void SetAutoCollect(bool value) { autoCollect = value; }

private:
    std::shared_ptr<ItemRecord> itemRecord;
    std::optional<std::string> spawnpointSettingsId;
    Kavo::Serialization::SerializedVector3 position;
    Kavo::Serialization::SerializedQuaternion rotation;
    bool autoCollect = false;
};

}  // namespace Nestwell::GameLogic::World
