#pragma once

#include "framework/foundation/database/asset_ref.hpp"
#include "game/model/statemachine_record.hpp"
#include "game/world/buildings/building_settings.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/upgrades/upgrade_state_record.hpp"

namespace Nestwell::GameLogic::World::Buildings {

// A building's enclosures and upgrades, and where its upgrade machine stands.
class BuildingRecord final : public AbstractStatemachineRecord, public std::enable_shared_from_this<BuildingRecord> {
public:
    using Predicate = std::function<bool(const std::shared_ptr<EnclosureRecord>&)>;
    using EnclosureDelegate = std::function<void(const std::shared_ptr<EnclosureRecord>&)>;

    static void Describe(Engine::Type<BuildingRecord>& type);

    explicit BuildingRecord(Engine::Handle<BuildingSettings> settings);
    explicit BuildingRecord(Kavo::Serialization::ForReading reading) : AbstractStatemachineRecord(reading) {}

    // Empty when the asset no longer exists.
    Engine::Handle<BuildingSettings> Settings() const { return settings; }
    std::shared_ptr<BuildingController> Controller() const { return controller.lock(); }
    void SetController(const std::shared_ptr<BuildingController>& value) { controller = value; }
    Engine::Handle<AbstractBuilding> Building() const;

    bool IsUnlocked() const { return isUnlocked; }
    // Locking also takes back every upgrade. A change either way sends BuildingUnlockEvent.
    void SetUnlocked(bool value);
    bool IsDirty() const;
    bool IsEmpty() const;

    std::shared_ptr<EnclosureRecord> TryGetEnclosure(std::string_view enclosureRecordGuid) const;
    std::shared_ptr<EnclosureRecord> LoadOrCreateEnclosure(Engine::Handle<EnclosureSettings> enclosureSettings);
    // The searches skip an enclosure that the settings no longer have. FindAll appends to `results`.
    std::shared_ptr<EnclosureRecord> FindFirst(const Predicate& predicate) const;
    void FindAll(std::vector<std::shared_ptr<EnclosureRecord>>& results, const Predicate& predicate) const;
    // The callback may add enclosures.
    void ForEachEnclosure(const EnclosureDelegate& callback) const;
    // These wrap around. Empty when the given enclosure is not among those that count.
    std::shared_ptr<EnclosureRecord> GetNextEnclosure(const std::shared_ptr<EnclosureRecord>& enclosure,
                                                      bool unlockedOnly);
    std::shared_ptr<EnclosureRecord> GetPreviousEnclosure(const std::shared_ptr<EnclosureRecord>& enclosure,
                                                          bool unlockedOnly);

    // These are empty while no upgrade machine runs.
    Engine::Handle<BuildingRuntime> GetRuntime() const;
    Engine::Handle<BuildingStatemachine> GetRuntimeStatemachine() const;
    Engine::Handle<BuildingSettings> GetRuntimeSettings() const;
    Engine::Handle<Kavo::StateMachine::StateMachineController> GetController() const override;

    int NumUpgradeStates() const { return static_cast<int>(upgradeStates.size()); }
    std::shared_ptr<UpgradeStateRecord> TryGetUpgradeStateRecord(Engine::Handle<UpgradeState> state) const;
    std::shared_ptr<UpgradeStateRecord> TryGetUpgradeStateRecord(int stateGuid) const;
    // From the running machine, or from the designers' asset.
    Engine::Handle<UpgradeState> GetUpgradeState(int level, bool useRuntime) const;
    // The highest level that is unlocked.
    int GetCurrentLevel() const;
    int GetMaxLevel() const;
    void SetCurrentLevel(int level, bool useRuntime);
    // Back to level 0 and the upgrades of a new game.
    void ResetStates();

    // Checks neither cost nor order.
    void UnlockUpgrade(const std::shared_ptr<UpgradeStateRecord>& stateRecord);
    // Whether it is the next one to buy. The state must be the running machine's own.
    bool CanBeUpgraded(Engine::Handle<UpgradeState> state) const;
    bool IsUpgradeUnlocked(Engine::Handle<UpgradeState> state) const;

private:
    Engine::Handle<BuildingStatemachine> Machine(bool useRuntime) const;
    std::vector<Engine::Handle<UpgradeState>> UpgradeStatesOf(bool useRuntime) const;
    bool StillHas(const EnclosureRecord& enclosure) const;
    bool HasUnlockedRecord(Engine::Handle<UpgradeState> state) const;
    std::shared_ptr<EnclosureRecord> GetNeighbour(const std::shared_ptr<EnclosureRecord>& enclosure, int step,
                                                  bool unlockedOnly);

    std::vector<std::shared_ptr<EnclosureRecord>> enclosures;
    Kavo::Database::AssetRef<BuildingSettings> settings;
    bool isUnlocked = false;
    std::vector<std::shared_ptr<UpgradeStateRecord>> upgradeStates;
    std::weak_ptr<BuildingController> controller;
    // What the last search for a neighbour looked at. It is part of the saved format.
    std::vector<std::shared_ptr<EnclosureRecord>> filteredEnclosures;
};

}  // namespace Nestwell::GameLogic::World::Buildings
