/*
 * Carries reports of game events to the controllers of active quests. Initialize gives the
 * player's stored quest records their controllers, ReportQuestProgress offers a report to each
 * controller, and Shutdown removes them all. The controller list lives in the singleton that the
 * static methods share.
 */
#include "game/model/quests/quest_manager.hpp"

#include "game/model/player/player_record.hpp"

namespace Nestwell::GameLogic::Quests {

void QuestManager::Initialize(IPlayer& player) { player.Record()->Quests().ForEach(AddQuest); }

void QuestManager::Shutdown() {
    // A reference, not a copy: RemoveQuest shrinks this same list, and that ends the loop.
    const auto& controllers = Instance().questControllers;
    while (!controllers.empty()) RemoveQuest(controllers.back());
}

bool QuestManager::AddQuest(std::shared_ptr<QuestRecord> record) {
    if (record->Controller() || !record->Settings()) return false;
    Instance().questControllers.push_back(QuestController::Create(std::move(record)));
    return true;
}

bool QuestManager::RemoveQuest(std::shared_ptr<QuestController> controller) {
    // Taken off the list first, so a second call for the same controller returns false and does
    // not dispose it again.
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
