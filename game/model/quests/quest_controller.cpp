/*
 * Builds a controller for each goal of a quest, hands them progress reports and combines their
 * answers into one result.
 */
#include "game/model/quests/quest_controller.hpp"

#include "game/model/quests/quest_record.hpp"

namespace Nestwell::GameLogic::Quests {

std::shared_ptr<QuestController> QuestController::Create(std::shared_ptr<QuestRecord> record) {
    const std::shared_ptr<QuestController> controller(new QuestController(record));
    record->SetController(controller);
    for (const auto& goal : record->Settings()->Goals()) {
        // Null goals are skipped, so positions here may differ from those in the settings.
        if (goal) controller->goalControllers.push_back(goal->CreateController(record->CreateOrLoadGoalRecord(goal)));
    }
    return controller;
}

void QuestController::Dispose() {
    goalControllers.clear();
    record->SetController({});
}

// One report can advance several goals. The flags add up, so a goal that finishes gives 3,
// Reported and GoalFinished.
ReportProgressResult QuestController::ReportProgress(const QuestProgress& report) {
    auto result = ReportProgressResult::None;
    if (record->GetIsSucceeded()) return result;
    for (const auto& goal : goalControllers) {
        if (!goal->CheckProgressEvent(report)) continue;
        goal->Record().ReportProgress(report.Progress());
        result |= ReportProgressResult::Reported;
        if (goal->Record().GetIsFinished()) result |= ReportProgressResult::GoalFinished;
    }
    // Announced once after the loop, when all goals are up to date.
    if (result != ReportProgressResult::None) record->AnnounceProgress();
    return result;
}

}  // namespace Nestwell::GameLogic::Quests
