/*
 * Checks how quests follow the game: operations report progress, goals count what suits them, and
 * finishing a quest pays and moves its chain on. Quests are looked up by chain, and a chain with a
 * running quest refuses another. Where a test needs an exact amount or parameter, it reports to
 * the quest manager directly. Quests are fetched again after Load().
 */
#include "game/world/animals/animal_controller.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/minigames/minigame_settings.hpp"
#include "game/world/upgrades/building_statemachine.hpp"
#include "tests/game/model/model_test.hpp"

namespace Nestwell {
namespace {

class QuestTest : public ModelTest {
protected:
    // Accepts a quest with that one goal, in a chain of its own.
    std::shared_ptr<QuestGoalRecord> Watch(std::string goal) {
        // Doubled braces stand for single ones. The chains are 101, 102 and so on, clear of the
        // small world's 0 and 1, where a running quest would refuse this one.
        const auto settings =
            game.Load<QuestSettings>(fmt::format("{{type: QuestSettings, chain: {}, goals: [{}]}}", ++chain, goal));
        const auto quest = QuestRecord::Create(settings);
        player.AcceptQuest(quest);
        return quest->TryGetGoalRecord(settings->Goals().front());
    }

    // The index is the chain's number, not a position: with only chain 1 started, Active(1) finds
    // its quest. The result is empty when the chain has none.
    std::shared_ptr<QuestRecord> Active(int index) { return game.Record().Quests().GetQuest(index); }

    int chain = 100;
};

TEST_F(QuestTest, EachGoalCountsOnlyWhatItAsksFor) {
    // Pairs each goal with its progress after the whole run below. The values are out of reach so
    // that counting goes on, except 100, which shows that progress stops at the value.
    const std::pair<const char*, int> cases[] = {
        {"EnclosureGoal: {value: 99, trigger: water, type: Dog}", 1},
        {"EnclosureGoal: {value: 99, trigger: water}", 2},
        {"EnclosureGoal: {value: 99, trigger: '', type: Dog}", 2},
        {"MissionGoal: {value: 99, trigger: deny}", 1},
        {"MissionGoal: {value: 99, trigger: '', type: Dog}", 3},
        {"MissionGoal: {value: 99, type: Cat}", 0},
        {"PlayerGoal: {value: 999}", 280},
        {"PlayerGoal: {value: 100}", 100},
        {"PlayerGoal: {value: 999, trigger: MissionReward}", 80},
        {"PlayerGoal: {value: 999, trigger: RemoveCredits}", 7},
        {"SatisfactionGoal: {value: 99, satisfaction: 2}", 1},
        {"SatisfactionGoal: {value: 99, satisfaction: 4}", 0},
        {"UpgradeGoal: {value: 99}", 2},
        {"UpgradeGoal: {value: 99, targetLevel: 1}", 1},
        {"UpgradeGoal: {value: 99, type: Cat, targetLevel: 1}", 0},
        {"CollectibleGoal: {value: 99}", 1},
        {"CollectibleGoal: {value: 99, items: items/treat.yaml}", 0},
        {"InteractionGoal: {value: 99, objectName: [treat]}", 1},
        {"InteractionGoal: {value: 99, objectName: [swing]}", 0},
        {"MinigameGoal: {value: 99, minigame: minigames/care.yaml, type: Dog}", 2},
        {"MinigameGoal: {value: 99, type: Cat}", 1},
    };
    std::vector<std::shared_ptr<QuestGoalRecord>> goals;
    for (const auto& [goal, count] : cases) goals.push_back(Watch(goal));

    Offer();
    // This is the one deny; with the acceptance in MoveIn() and the finish below it makes 3 for a
    // MissionGoal with an empty trigger.
    game.screens.Close(false);
    const auto stay = MoveIn();
    const auto kennel = stay->Enclosure();
    player.GiveWater(kennel);
    player.GiveWater(game.Enclosure("cattery"));
    // A kennel that is not dirty refuses cleaning, and the Dog goal with an empty trigger would
    // then count only the water.
    kennel->SetDirty(true);
    player.CleanEnclosure(kennel);
    for (const int points : {0, 1}) player.AddRemoveSatisfaction(kennel, points);
    for (const auto& target : std::vector<std::shared_ptr<IMinigameTarget>>{
             kennel->Controller(), stay->GetAnimal(0)->GetAnimalController()}) {
        const auto minigame = MinigameRuntimeManager::StartMinigame(FindAsset<MinigameSettings>("care"), target);
        minigame->FinishMinigame();
        MinigameRuntimeManager::StopMinigame(minigame);
    }
    stay->OnDayCycled();
    player.FinishMission(stay);
    // With the reward of 80 this makes 280; the 7 removed are not taken off the goal. It also has
    // to come before the upgrade for 100, which 80 - 7 = 73 would not pay.
    player.AddCredits(200, true);
    player.RemoveCredits(7);
    // Dog is unlocked already, so only the cats are new. An UpgradeGoal without a level counts
    // that unlock beside the upgrade, which makes 2.
    player.UnlockBuildings(AnimalType::Cat | AnimalType::Dog);
    player.UpgradeBuilding(game.Building("kennel"), game.Building("kennel")->GetUpgradeState(1, true));
    const auto coins =
        std::make_shared<CollectibleRecord>(Engine::Vector3(), Engine::Quaternion(), game.NewItem("coins"), false);
    player.AddCollectible(coins);
    player.Collect(coins);
    QuestManager::ReportQuestProgress(
        QuestProgress::Create<InteractionGoal>(1)->AddParameter("asset", FindAsset<ItemSettings>("treat")));

    for (std::size_t index = 0; index < goals.size(); ++index) {
        EXPECT_EQ(goals[index]->Progress(), cases[index].second) << cases[index].first;
    }
}

TEST_F(QuestTest, AReportAnnouncesProgressUntilTheQuestHasSucceeded) {
    using GameLogic::Quests::ReportProgressResult;
    const auto report = [](int amount) {
        return QuestManager::ReportQuestProgress(QuestProgress::Create<PlayerGoal>(amount));
    };
    const auto goal = Watch("PlayerGoal: {value: 3}");
    journal.Take();
    // A negative amount is still reported and announced, but progress does not fall below 0.
    EXPECT_EQ(report(-5), ReportProgressResult::Reported);
    EXPECT_EQ(goal->Progress(), 0);
    EXPECT_EQ(report(5), ReportProgressResult::Reported | ReportProgressResult::GoalFinished);
    EXPECT_EQ(report(5), ReportProgressResult::None);
    EXPECT_EQ(journal.Take(), "quest changed, quest changed, quest succeeded");
}

TEST_F(QuestTest, FinishingPaysThenStartsTheNextQuest) {
    QuestManager::StartAllQuestChains(player);
    QuestManager::StartAllQuestChains(player);
    EXPECT_EQ(game.Record().Quests().Count(), 2);
    // This quest belongs to chain 0, where the first one is still running.
    EXPECT_FALSE(player.AcceptQuest(QuestRecord::Create(FindAsset<QuestSettings>("upgrade"))));

    player.Load();
    const auto feed = Active(0);
    feed->Succeed();
    journal.Take();
    EXPECT_TRUE(player.FinishQuest(feed));
    EXPECT_FALSE(player.FinishQuest(feed));
    // The rewards come first, and the next quest starts before the old one is announced as
    // finished. The second FinishQuest adds no entry.
    EXPECT_EQ(journal.Take(), "record, save, item added, save, save, quest started, save, quest finished, save");
    EXPECT_EQ(game.Record().Quests().GetQuestCycles(feed->Settings()), 1);
    EXPECT_EQ(Active(0)->Settings()->Id(), "upgrade");
    EXPECT_FALSE(feed->Controller());

    // FinishQuest does not ask for Succeed() first. Nothing follows in chain 1, so it ends up
    // empty.
    player.FinishQuest(Active(1));
    EXPECT_FALSE(Active(1));
}

TEST_F(QuestTest, AChainSkipsWhatIsDoneAndAsksForMoreEachTimeRound) {
    // With the kennel upgraded beforehand, the quest that would come next counts as done, so the
    // chain returns to feeding each time.
    game.Record().UpgradeBuildingNoCheck(game.Building("kennel"), game.Building("kennel")->GetUpgradeState(1, true));
    QuestManager::StartQuestChain(player, 0);
    for (const char* name : {"Fill 3 bowls with food", "Fill 4 bowls with food", "Fill 7 bowls with food"}) {
        EXPECT_EQ(Active(0)->GetLocalizedName(), name);
        player.FinishQuest(Active(0));
    }
    // After 500 rounds the amount stops at the largest int instead of overflowing.
    EXPECT_EQ(QuestRecord::Create(Active(0)->Settings(), 500)->GetLocalizedName(), "Fill 2147483647 bowls with food");
}

TEST_F(QuestTest, WhatAGoalHasCountedSurvivesALoad) {
    QuestManager::StartQuestChain(player, 1);
    player.AddRemoveSatisfaction(MoveIn()->Enclosure(), 1);
    player.Save();
    player.Load();
    player.AddRemoveSatisfaction(game.Enclosure("kennel"), 1);
    // If the load kept the number but lost which kennel was counted, the same kennel would count
    // again and give 2.
    EXPECT_EQ(Active(1)->TryGetGoalRecord(Active(1)->Settings()->GetGoal<SatisfactionGoal>())->Progress(), 1);
}

}  // namespace
}  // namespace Nestwell
