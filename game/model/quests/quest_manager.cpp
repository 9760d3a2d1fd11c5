#include "game/model/quests/quest_manager.hpp"

#include "game/model/player/player_record.hpp"

namespace Nestwell::GameLogic::Quests {

std::shared_ptr<QuestController> QuestController::Create(std::shared_ptr<QuestRecord> record) {
    const std::shared_ptr<QuestController> controller(new QuestController(record));
    record->SetController(controller);
    for (const auto& goal : record->Settings()->Goals()) {
        if (goal) controller->goalControllers.push_back(goal->CreateController(record->CreateOrLoadGoalRecord(goal)));
    }
    return controller;
}

void QuestController::Dispose() {
    goalControllers.clear();
    record->SetController({});
}

ReportProgressResult QuestController::ReportProgress(const QuestProgress& report) {
    auto result = ReportProgressResult::None;
    if (record->GetIsSucceeded()) return result;
    for (const auto& goal : goalControllers) {
        if (!goal->CheckProgressEvent(report)) continue;
        goal->Record().ReportProgress(report.Progress());
        result |= ReportProgressResult::Reported;
        if (goal->Record().GetIsFinished()) result |= ReportProgressResult::GoalFinished;
    }
    if (result != ReportProgressResult::None) record->AnnounceProgress();
    return result;
}

void QuestManager::Initialize(IPlayer& player) { player.Record()->Quests().ForEach(AddQuest); }

void QuestManager::Shutdown() {
    const auto& controllers = Instance().questControllers;
    while (!controllers.empty()) RemoveQuest(controllers.back());
}

bool QuestManager::AddQuest(std::shared_ptr<QuestRecord> record) {
    if (record->Controller() || !record->Settings()) return false;
    Instance().questControllers.push_back(QuestController::Create(std::move(record)));
    return true;
}

bool QuestManager::RemoveQuest(std::shared_ptr<QuestController> controller) {
    if (std::erase(Instance().questControllers, controller) == 0) return false;
    controller->Dispose();
    return true;
}

ReportProgressResult QuestManager::ReportQuestProgress(QuestProgress::Pointer report) {
    auto result = ReportProgressResult::None;
    // Listeners may accept and finish quests meanwhile.
    for (const auto& controller : std::vector(Instance().questControllers))
        result |= controller->ReportProgress(*report);
    Kavo::Pooling::ObjectPoolManager::ReturnObject(std::move(report));
    return result;
}

void QuestManager::StartAllQuestChains(IPlayer& player) {
    for (int chain = 0; chain < QuestDatabase::GetNumberOfQuestChains(); ++chain) StartQuestChain(player, chain);
}

bool QuestManager::StartQuestChain(IPlayer& player, int index) {
    if (player.Record()->Quests().GetQuest(index)) return false;
    const Engine::Handle<QuestSettings> first = QuestDatabase::GetQuestAt(index, 0);
    return first && player.AcceptQuest(QuestRecord::Create(first));
}

}  // namespace Nestwell::GameLogic::Quests
