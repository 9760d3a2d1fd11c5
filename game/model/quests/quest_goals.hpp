#pragma once

#include "framework/foundation/database/id_asset.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic::Quests {

namespace Controller {

// Decides which reports count for one goal of an active quest.
class IQuestGoalController {
public:
    virtual ~IQuestGoalController() = default;

    virtual QuestGoalRecord& Record() const = 0;
    virtual bool CheckProgressEvent(const QuestProgress& progress) = 0;
};

}  // namespace Controller

namespace Goals {

// One thing that a quest asks for. A goal without an id is named after its position in its quest.
class AbstractQuestGoal : public Kavo::Database::IdAsset {
public:
    static void Describe(Engine::Type<AbstractQuestGoal>& type);

    // The target before repeats scale it.
    int Value() const { return value; }
    Engine::Handle<QuestSettings> Quest() const { return quest; }

    virtual std::shared_ptr<QuestGoalRecord> CreateRecord(std::shared_ptr<QuestRecord> questRecord) const;
    virtual std::unique_ptr<IQuestGoalController> CreateController(std::shared_ptr<QuestGoalRecord> record) const = 0;
    // A chain skips a quest with a goal that is not valid now.
    virtual bool GetIsValid() const { return true; }

protected:
    AbstractQuestGoal() { SetHideFlags(Engine::HideFlags::HideInHierarchy); }

private:
    friend class Quests::QuestSettings;

    int value = 1;
    Engine::Handle<QuestSettings> quest;
};

// Collectibles picked up: those of the listed items, or any.
class CollectibleGoal final : public AbstractQuestGoal {
public:
    static void Describe(Engine::Type<CollectibleGoal>& type);

    const std::vector<Engine::Handle<ItemSettings>>& Items() const { return items; }

    std::unique_ptr<IQuestGoalController> CreateController(std::shared_ptr<QuestGoalRecord> record) const override;

private:
    std::vector<Engine::Handle<ItemSettings>> items;
};

// Chores done for those kinds: "food", "water", "treat" or "clean", or any when the trigger is empty.
class EnclosureGoal final : public AbstractQuestGoal {
public:
    static void Describe(Engine::Type<EnclosureGoal>& type);

    AnimalType Type() const { return type; }
    const std::string& Trigger() const { return trigger; }

    std::unique_ptr<IQuestGoalController> CreateController(std::shared_ptr<QuestGoalRecord> record) const override;

private:
    AnimalType type{-1};
    std::string trigger = "food";
};

// Interactable objects used by an animal: those whose assets have the listed names, or any.
class InteractionGoal final : public AbstractQuestGoal {
public:
    static void Describe(Engine::Type<InteractionGoal>& type);

    // Only for the quest's texts.
    AnimalType Type() const { return type; }
    const std::vector<std::string>& ObjectNames() const { return objectName; }

    std::unique_ptr<IQuestGoalController> CreateController(std::shared_ptr<QuestGoalRecord> record) const override;

private:
    AnimalType type{-1};
    std::vector<std::string> objectName;
};

// Minigames finished: that one, or any. The kinds matter only for one that runs on an animal.
class MinigameGoal final : public AbstractQuestGoal {
public:
    static void Describe(Engine::Type<MinigameGoal>& type);

    AnimalType Type() const { return type; }
    Engine::Handle<MinigameSettings> Minigame() const { return minigame; }

    std::unique_ptr<IQuestGoalController> CreateController(std::shared_ptr<QuestGoalRecord> record) const override;

private:
    AnimalType type{-1};
    Engine::Handle<MinigameSettings> minigame;
};

// Stays: "accept", "deny" or "finish", or any when the trigger is empty. No kinds means all.
class MissionGoal final : public AbstractQuestGoal {
public:
    static void Describe(Engine::Type<MissionGoal>& type);

    AnimalType Type() const { return type; }
    const std::string& Trigger() const { return trigger; }

    std::unique_ptr<IQuestGoalController> CreateController(std::shared_ptr<QuestGoalRecord> record) const override;

private:
    AnimalType type{};
    std::string trigger = "finish";
};

// Credits, spins of the prize wheel or days.
class PlayerGoal final : public AbstractQuestGoal {
public:
    enum class TriggerType { AddCredits, RemoveCredits, MissionReward, DailySpin, DayCycle };

    static void Describe(Engine::Type<PlayerGoal>& type);

    TriggerType Trigger() const { return trigger; }

    std::unique_ptr<IQuestGoalController> CreateController(std::shared_ptr<QuestGoalRecord> record) const override;

private:
    TriggerType trigger = TriggerType::AddCredits;
};

// Enclosures brought to an average satisfaction, each counted once.
class SatisfactionGoal final : public AbstractQuestGoal {
public:
    static void Describe(Engine::Type<SatisfactionGoal>& type);

    int Satisfaction() const { return satisfaction; }

    std::shared_ptr<QuestGoalRecord> CreateRecord(std::shared_ptr<QuestRecord> questRecord) const override;
    std::unique_ptr<IQuestGoalController> CreateController(std::shared_ptr<QuestGoalRecord> record) const override;

private:
    int satisfaction = 3;
};

// Buildings unlocked or upgraded to a level, each counted once. No kinds and level 0 count any, but are never valid.
class UpgradeGoal final : public AbstractQuestGoal {
public:
    static void Describe(Engine::Type<UpgradeGoal>& type);

    AnimalType Type() const { return type; }
    int TargetLevel() const { return targetLevel; }

    std::shared_ptr<QuestGoalRecord> CreateRecord(std::shared_ptr<QuestRecord> questRecord) const override;
    std::unique_ptr<IQuestGoalController> CreateController(std::shared_ptr<QuestGoalRecord> record) const override;
    // Whether a building of those kinds can still rise towards the level.
    bool GetIsValid() const override;

private:
    AnimalType type{};
    int targetLevel = 0;
};

}  // namespace Goals
}  // namespace Nestwell::GameLogic::Quests
