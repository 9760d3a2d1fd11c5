#pragma once

#include <memory>
#include <vector>

#include "engine/core/flags.hpp"
#include "game/model/quests/quest_goals.hpp"
#include "game/model/quests/quest_progress.hpp"

namespace Nestwell::GameLogic::Quests {

enum class ReportProgressResult { None = 0, Reported = 1, GoalFinished = 2 };
ENGINE_FLAGS(ReportProgressResult);

// Passes reports to the goals of one active quest.
class QuestController final {
public:
    // Also links the record back to it, and gives it the goal records that it lacks.
    static std::shared_ptr<QuestController> Create(std::shared_ptr<QuestRecord> record);

    const std::shared_ptr<QuestRecord>& Record() const { return record; }
    ReportProgressResult ReportProgress(const QuestProgress& report);
    // Its quest counts nothing from now on.
    void Dispose();

private:
    explicit QuestController(std::shared_ptr<QuestRecord> record) : record(std::move(record)) {}

    std::shared_ptr<QuestRecord> record;
    std::vector<std::unique_ptr<IQuestGoalController>> goalControllers;
};

}  // namespace Nestwell::GameLogic::Quests
