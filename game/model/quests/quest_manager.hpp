#pragma once

#include "framework/foundation/singleton/singleton.hpp"
#include "game/model/quests/quest_controller.hpp"

namespace Nestwell::GameLogic::Quests {

// Keeps one controller for each active quest.
class QuestManager final : public Kavo::Singleton::AbstractSingleton<QuestManager> {
public:
    static void Initialize(IPlayer& player);
    static void Shutdown();

    // False when the record has a controller already, or its asset is missing.
    static bool AddQuest(std::shared_ptr<QuestRecord> record);
    static bool RemoveQuest(std::shared_ptr<QuestController> controller);

    // The report is back in its pool when this returns.
    static ReportProgressResult ReportQuestProgress(QuestProgress::Pointer report);

    static void StartAllQuestChains(IPlayer& player);
    // False when the chain has an active quest, or no first one.
    static bool StartQuestChain(IPlayer& player, int index);

private:
    std::vector<std::shared_ptr<QuestController>> questControllers;
};

}  // namespace Nestwell::GameLogic::Quests
