#pragma once

#include "engine/crypto/crypto.hpp"
#include "engine/time/date_time.hpp"
#include "framework/foundation/events/framework_events.hpp"
#include "game/model/events.hpp"
#include "game/model/missions/told_offers.hpp"
#include "game/model/player/player.hpp"
#include "game/model/record_tables.hpp"

namespace Nestwell::GameLogic::Player {

// The root of the saved game. Its operations send events and report progress, but never save: go through the player.
class PlayerRecord final : public Kavo::Serialization::SerializedUnique, public Engine::Tracked {
public:
    static void Describe(Engine::Type<PlayerRecord>& type);

    explicit PlayerRecord(int initialCredits);
    explicit PlayerRecord(Kavo::Serialization::ForReading reading) : SerializedUnique(reading) {}

    // Null unless a player runs this record.
    IPlayer* Player() const { return player; }
    void SetPlayer(IPlayer* value) { player = value; }

    AnimalRuntimeDatabase& Animals() { return animals; }
    AnimalSettingsRuntimeDatabase& AnimalSettings() { return animalSettings; }
    BuildingRuntimeDatabase& Buildings() { return buildings; }
    ItemRuntimeDatabase& Items() { return items; }
    MissionRuntimeDatabase& Missions() { return missions; }
    QuestRuntimeDatabase& Quests() { return quests; }
    TutorialRuntimeDatabase& Tutorials() { return tutorials; }

    // Credits. All sums saturate. Granted credits do not count as earned.
    int Credits() const { return credits; }
    int DayCreditsEarned() const { return dayCreditsEarned; }
    int DayCreditsSpent() const { return dayCreditsSpent; }
    bool CanAfford(int costs) const { return credits >= costs; }
    void AddCredits(int amount, bool granted);
    void SetCredits(int value);
    bool TryRemoveCredits(int amount);

    // Items. A coin turns into credits.
    bool AddItem(std::shared_ptr<ItemRecord> item);
    bool RemoveItem(std::shared_ptr<ItemRecord> item);
    void ClearInventory() { items.Clear(); }

    // Collectibles, in the order they were placed.
    const std::vector<std::shared_ptr<CollectibleRecord>>& Collectibles() const { return collectibles; }
    bool CanAddCollectible() const;
    bool AddCollectible(std::shared_ptr<CollectibleRecord> collectible);
    bool RemoveCollectible(std::shared_ptr<CollectibleRecord> collectible);
    bool OnCollectedItem(std::shared_ptr<CollectibleRecord> collectible);
    std::shared_ptr<CollectibleRecord> TryGetCollectible(const std::shared_ptr<ItemRecord>& item) const;
    std::shared_ptr<CollectibleRecord> TryGetCollectible(const std::string& spawnpointGuid) const;
    int NumCollectedItems() const { return numCollectedItems; }
    Engine::DateTime NextCollectibleSpawn() const { return nextCollectibleSpawnTime; }
    void SetNextCollectibleSpawn(Engine::DateTime value) { nextCollectibleSpawnTime = value; }

    // Animals. The two queries create the records that they miss.
    AnimalType UnlockedAnimalTypes();
    bool IsAnimalUnlocked(Engine::Handle<Nestwell::AnimalSettings> species);
    void UnlockAnimals(const std::vector<Engine::Handle<Nestwell::AnimalSettings>>& species);
    bool AddAnimal(std::shared_ptr<AnimalRecord> animal);
    bool RemoveAnimal(std::shared_ptr<AnimalRecord> animal);
    // Refuses an animal of a unique species.
    bool TryRemoveAnimal(std::shared_ptr<AnimalRecord> animal);
    const std::vector<AnimalType>& NewAnimalTypes() const { return newAnimalTypes; }
    void EnqueueNewAnimalType(AnimalType type) { newAnimalTypes.push_back(type); }

    // Stays and quests.
    bool AddMission(std::shared_ptr<MissionRecord> mission);
    bool RemoveMission(std::shared_ptr<MissionRecord> mission);
    bool AddQuest(std::shared_ptr<QuestRecord> quest);
    bool RemoveQuest(std::shared_ptr<QuestRecord> quest) { return quests.Remove(std::move(quest)); }
    bool HasNewQuests() const { return quests.HasNewQuests(); }
    bool HasSucceededQuests() const { return quests.HasSucceededQuests(); }
    // A game saved before offers were remembered starts with none told.
    ToldOffers& Told();

    // Buildings. Unlocking takes those whose kinds all lie within `type`.
    void UnlockBuildings(AnimalType type);
    UpgradeError CanUpgradeBuilding(const std::shared_ptr<BuildingRecord>& building,
                                    Engine::Handle<UpgradeState> state) const;
    UpgradeError UpgradeBuilding(std::shared_ptr<BuildingRecord> building, Engine::Handle<UpgradeState> state);
    // Free of charge when the credits do not suffice.
    void UpgradeBuildingNoCheck(std::shared_ptr<BuildingRecord> building, Engine::Handle<UpgradeState> state);

    // Days and times.
    int Days() const { return days; }
    void OnDayCycled();
    Engine::DateTime CreationTime() const { return creationTime; }
    Engine::TimeSpan TotalPlaytime() const { return Engine::DateTime::Now() - creationTime; }
    Engine::DateTime NextSpinTime() const { return nextSpinTime; }
    void SetNextSpinTime(Engine::DateTime value) { nextSpinTime = value; }
    int LastSpinInstantBoostIngameDay() const { return lastSpinInstantBoostIngameDay; }
    void SetLastSpinInstantBoostIngameDay(int value) { lastSpinInstantBoostIngameDay = value; }

    // Instant videos, counted by calendar day.
    Engine::DateTime InstantVideoTime() const { return instantVideoTime; }
    int InstantVideoPlays() const { return instantVideoPlays; }
    void InstantVideoPlayed();
    bool CanWatchInstantVideo(int allowedVideosPerDay);

    // The saved game as a bare stream. Reading gives null, after logging why, for a damaged one.
    Engine::Bytes ToByteArray() const;
    static std::shared_ptr<PlayerRecord> FromByteArray(Engine::ByteView bytes);
    // This record always wins.
    PlayerRecord& MergeRecord(const PlayerRecord* other);

private:
    using ChangeType = PlayerRecordEvent::RecordChangeType;

    void SendEvent(ChangeType type) const;
    template <class Event>
    void SendInventoryEvent(std::shared_ptr<ItemRecord> item) const;
    void UpdateInstantVideoPlays();
    void HandlePreferenceStoreEvent(const Kavo::EventSystems::Events::PreferenceStoreEvent&) {}

    std::string name;
    Gender gender = Gender::Male;
    int credits = 0;
    int dayCreditsEarned = 0;
    int dayCreditsSpent = 0;
    int days = 1;
    AnimalRuntimeDatabase animals;
    std::vector<AnimalType> newAnimalTypes;
    Engine::DateTime creationTime;
    Engine::DateTime timeStamp;
    BuildingRuntimeDatabase buildings;
    MissionRuntimeDatabase missions;
    ItemRuntimeDatabase items;
    std::vector<std::shared_ptr<CollectibleRecord>> collectibles;
    Engine::DateTime nextCollectibleSpawnTime;
    TutorialRuntimeDatabase tutorials;
    AnimalSettingsRuntimeDatabase animalSettings;
    QuestRuntimeDatabase quests;
    Engine::DateTime nextSpinTime;
    int lastSpinInstantBoostIngameDay = 0;
    int numCollectedItems = 0;
    Engine::DateTime instantVideoTime;
    int instantVideoPlays = 0;
    std::shared_ptr<ToldOffers> toldOffers;
    IPlayer* player = nullptr;
};

}  // namespace Nestwell::GameLogic::Player
