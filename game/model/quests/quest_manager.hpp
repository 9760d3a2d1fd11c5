#pragma once

#include "framework/foundation/singleton/singleton.hpp"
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
