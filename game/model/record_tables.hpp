#pragma once

#include "framework/foundation/database/runtime_database.hpp"
#include "game/model/items/item_record.hpp"
#include "game/model/missions/mission_record.hpp"
#include "game/model/quests/quest_record.hpp"
#include "game/model/tutorial/tutorial_record.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure_record.hpp"

// The tables of the player record. A lookup that finds nothing gives null. The TryGetBy lookups log an error for each
// record whose asset is missing, and pass over it.
namespace Nestwell::Database {

class AnimalRuntimeDatabase final : public Kavo::Database::RuntimeDatabase<AnimalRecord> {
public:
    static void Describe(Engine::Type<AnimalRuntimeDatabase>& type);

    // Meant for unique species.
    Record TryGetByAnimalSettings(Engine::Handle<AnimalSettings> settings) const;
};

class AnimalSettingsRuntimeDatabase final : public Kavo::Database::RuntimeDatabase<AnimalSettingsRecord> {
public:
    static void Describe(Engine::Type<AnimalSettingsRuntimeDatabase>& type);

    Record CreateOrLoad(Engine::Handle<AnimalSettings> settings);
    bool IsUnlocked(Engine::Handle<AnimalSettings> settings);
};

class BuildingRuntimeDatabase final : public Kavo::Database::RuntimeDatabase<BuildingRecord> {
public:
    using Enclosure = std::shared_ptr<EnclosureRecord>;
    using EnclosurePredicate = std::function<bool(const Enclosure&)>;

    static void Describe(Engine::Type<BuildingRuntimeDatabase>& type);

    Record LoadOrCreateRecord(Engine::Handle<BuildingSettings> settings);
    Record LoadOrCreateRecord(const std::string& settingsId);

    Enclosure TryGetEnclosureByGuid(const std::string& guid) const;
    Enclosure FindFirstEnclosure(const EnclosurePredicate& predicate) const;
    // Appends to `results`.
    void FindAllEnclosures(std::vector<Enclosure>& results, const EnclosurePredicate& predicate) const;
};

// The inventory: one stack for each item.
class ItemRuntimeDatabase final : public Kavo::Database::RuntimeDatabase<ItemRecord> {
public:
    static void Describe(Engine::Type<ItemRuntimeDatabase>& type);

    // Adds the whole count to the item's stack.
    bool Add(Record record) override;
    // Takes one piece off the item's stack, and drops a stack that is empty then.
    bool Remove(Record record) override;
    using RuntimeDatabase::Remove;
    // Pieces, not stacks.
    int CountAll(const Predicate& predicate) const override;

private:
    Record FindStackOf(const ItemRecord& item) const;
};

class MissionRuntimeDatabase final : public Kavo::Database::RuntimeDatabase<MissionRecord> {
public:
    static void Describe(Engine::Type<MissionRuntimeDatabase>& type);

    // Meant for unique stays.
    Record TryGetByMissionSettings(Engine::Handle<MissionSettings> settings) const;
};

class QuestRuntimeDatabase final : public Kavo::Database::RuntimeDatabase<QuestRecord> {
public:
    static void Describe(Engine::Type<QuestRuntimeDatabase>& type);

    QuestRuntimeDatabase() = default;
    // A copy has no repetitions.
    QuestRuntimeDatabase(const QuestRuntimeDatabase& other) : RuntimeDatabase(other) {}
    QuestRuntimeDatabase& operator=(const QuestRuntimeDatabase&) = default;

    Record TryGetByMissionSettings(Engine::Handle<QuestSettings> settings) const;
    Record GetQuest(int chain) const;
    // A chain has at most one active quest.
    bool CanAddQuest(const QuestRecord& record) const;
    bool HasNewQuests() const;
    bool HasSucceededQuests() const;

    // Counts one repetition of the quest.
    bool Remove(Record record) override;
    using RuntimeDatabase::Remove;
    int GetQuestCycles(Engine::Handle<QuestSettings> settings) const;

private:
    Kavo::Dictionary<std::string, int> questRepetitions;
};

class TutorialRuntimeDatabase final : public Kavo::Database::RuntimeDatabase<TutorialRecord> {
public:
    static void Describe(Engine::Type<TutorialRuntimeDatabase>& type);

    Record LoadOrCreateRecord(Engine::Handle<TutorialStatemachineController> tutorial);
    Record LoadOrCreateRecord(const std::string& settingsId);
};

}  // namespace Nestwell::Database
