#pragma once

#include "framework/foundation/database/asset_ref.hpp"
#include "framework/foundation/serialization/serialized_unique.hpp"
#include "game/model/quests/quest_settings.hpp"
#include "game/model/record_ref.hpp"

namespace Nestwell::GameLogic::Quests::Records {

// The progress made on one goal.
class QuestGoalRecord : public Kavo::Serialization::SerializedUnique {
public:
    static void Describe(Engine::Type<QuestGoalRecord>& type);

    QuestGoalRecord(std::shared_ptr<QuestRecord> quest, const AbstractQuestGoal& goal);
    explicit QuestGoalRecord(Kavo::Serialization::ForReading reading) : SerializedUnique(reading) {}

    const std::string& AssetId() const { return assetId; }
    std::shared_ptr<QuestRecord> Quest() const { return quest.Record(); }
    void SetQuest(std::shared_ptr<QuestRecord> value) { quest.SetRecord(std::move(value)); }

    int Progress() const { return progress; }
    // The target, scaled by the quest's earlier completions. It is 0 once the goal has left the quest's asset.
    int Value() const;
    bool GetIsFinished() const { return progress >= Value(); }

    // Progress stays within 0 and the target.
    void ReportProgress(int amount);
    void Restart() { progress = 0; }
    void Succeed() { progress = Value(); }

private:
    std::string assetId;
    int progress = 0;
    QuestRecordRef quest;
};

// Also remembers which enclosures it has counted.
class SatisfactionGoalRecord final : public QuestGoalRecord {
public:
    static void Describe(Engine::Type<SatisfactionGoalRecord>& type);
    using QuestGoalRecord::QuestGoalRecord;

    bool ContainsEnclosure(const EnclosureRecord& enclosure) const;
    void AddEnclosure(std::shared_ptr<EnclosureRecord> enclosure);

private:
    std::vector<EnclosureRecordRef> enclosures;
};

// Also remembers which buildings it has counted.
class UpgradeGoalRecord final : public QuestGoalRecord {
public:
    static void Describe(Engine::Type<UpgradeGoalRecord>& type);
    using QuestGoalRecord::QuestGoalRecord;

    bool ContainsBuilding(const BuildingRecord& building) const;
    void AddBuilding(std::shared_ptr<BuildingRecord> building);

private:
    std::vector<BuildingRecordRef> buildings;
};

// An accepted quest.
class QuestRecord final : public Kavo::Serialization::SerializedUnique,
                          public std::enable_shared_from_this<QuestRecord> {
public:
    static void Describe(Engine::Type<QuestRecord>& type);

    // `cycles` is how often the quest has been completed before.
    static std::shared_ptr<QuestRecord> Create(Engine::Handle<QuestSettings> settings, int cycles = 0);
    explicit QuestRecord(Kavo::Serialization::ForReading reading) : SerializedUnique(reading) {}

    Engine::Handle<QuestSettings> Settings() const { return quest.Asset(); }
    int Cycles() const { return cycles; }
    std::shared_ptr<QuestController> Controller() const { return controller.lock(); }
    void SetController(std::weak_ptr<QuestController> value) { controller = std::move(value); }

    // Whether the player has seen it in the quest list.
    bool Visited() const { return visited; }
    void SetVisited(bool value);

    bool GetIsSucceeded() const;
    std::shared_ptr<QuestGoalRecord> TryGetGoalRecord(Engine::Handle<AbstractQuestGoal> goal) const;
    std::shared_ptr<QuestGoalRecord> CreateOrLoadGoalRecord(Engine::Handle<AbstractQuestGoal> goal);

    // These apply to every goal, and announce each.
    void ReportProgress(int amount);
    void Restart();
    void Succeed();
    // Sends QuestChangedEvent, then QuestSucceeded when every goal is reached.
    void AnnounceProgress();

    std::string GetLocalizedName() const;
    std::string GetLocalizedDescription() const;

private:
    QuestRecord(Engine::Handle<QuestSettings> settings, int cycles) : quest(settings), cycles(cycles) {}

    void OnDeserialized();
    std::string LocalizeWithTokens(const std::string& locaId) const;

    Kavo::Database::AssetRef<QuestSettings> quest;
    std::vector<std::shared_ptr<QuestGoalRecord>> questGoals;
    bool visited = false;
    int cycles = 0;
    std::weak_ptr<QuestController> controller;
};

}  // namespace Nestwell::GameLogic::Quests::Records
