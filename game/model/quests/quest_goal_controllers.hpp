/*
 * Sorts out which progress reports count for a goal. The shared base checks the goal's type and
 * the record's class, then leaves the contents of the report to the derived class's Counts. Most
 * controllers work with the plain goal record, while two name a record class of their own, in
 * which they remember what has already counted.
 */
#pragma once

#include "game/model/quests/quest_progress.hpp"
#include "game/model/quests/quest_record.hpp"

namespace Nestwell::GameLogic::Quests::Controller {

// Lets only the reports through that are addressed to its kind of goal.
template <class Goal, class GoalRecord = QuestGoalRecord>
class AbstractQuestGoalController : public IQuestGoalController {
public:
    AbstractQuestGoalController(const Goal& goal, std::shared_ptr<QuestGoalRecord> record)
        : goal(goal), record(std::move(record)) {}

    QuestGoalRecord& Record() const final { return *record; }

    // A saved record of another class, left from a goal that the designers have replaced, counts nothing.
    bool CheckProgressEvent(const QuestProgress& progress) final {
        // The order matters: Counts may call OwnRecord, whose cast is valid only once the record's
        // class has been tested. A goal derived from the reported type passes as well.
        return goal->GetType().IsA(*progress.GoalType()) && Engine::IsInstanceOf<GoalRecord>(*record) &&
               Counts(progress);
    }

protected:
    // More than a test, as it may write to the goal's record. Asking twice about one report can
    // give true and then false.
    virtual bool Counts(const QuestProgress& progress) = 0;
    // The cast is unchecked, so use this only from within Counts.
    GoalRecord& OwnRecord() const { return static_cast<GoalRecord&>(*record); }

    Engine::Handle<const Goal> goal;

private:
    std::shared_ptr<QuestGoalRecord> record;
};

class CollectibleGoalController final : public AbstractQuestGoalController<CollectibleGoal> {
    using AbstractQuestGoalController::AbstractQuestGoalController;
    bool Counts(const QuestProgress& progress) override;
};

class EnclosureGoalController final : public AbstractQuestGoalController<EnclosureGoal> {
    using AbstractQuestGoalController::AbstractQuestGoalController;
    bool Counts(const QuestProgress& progress) override;
};

class InteractionGoalController final : public AbstractQuestGoalController<InteractionGoal> {
    using AbstractQuestGoalController::AbstractQuestGoalController;
    bool Counts(const QuestProgress& progress) override;
};

class MinigameGoalController final : public AbstractQuestGoalController<MinigameGoal> {
    using AbstractQuestGoalController::AbstractQuestGoalController;
    bool Counts(const QuestProgress& progress) override;
};

class MissionGoalController final : public AbstractQuestGoalController<MissionGoal> {
    using AbstractQuestGoalController::AbstractQuestGoalController;
    bool Counts(const QuestProgress& progress) override;
};

class PlayerGoalController final : public AbstractQuestGoalController<PlayerGoal> {
    using AbstractQuestGoalController::AbstractQuestGoalController;
    bool Counts(const QuestProgress& progress) override;
};

// The second argument must be the class that the goal's CreateRecord makes; with another one the
// base turns every report down.
class SatisfactionGoalController final : public AbstractQuestGoalController<SatisfactionGoal, SatisfactionGoalRecord> {
    using AbstractQuestGoalController::AbstractQuestGoalController;
    bool Counts(const QuestProgress& progress) override;
};

// Here too, the record class must match the one from UpgradeGoal's CreateRecord.
class UpgradeGoalController final : public AbstractQuestGoalController<UpgradeGoal, UpgradeGoalRecord> {
    using AbstractQuestGoalController::AbstractQuestGoalController;
    bool Counts(const QuestProgress& progress) override;
};

}  // namespace Nestwell::GameLogic::Quests::Controller
