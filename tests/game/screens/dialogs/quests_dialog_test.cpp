#include "engine/ui/canvas_group.hpp"
#include "game/model/quests/quest_manager.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

TEST(QuestsDialog, SaysOnceThatAllIsDoneOnlyWhileNoChainHasAQuest) {
    Testing::DialogGame game;
    game.Tap("HUD/Quests");
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shows("Quests/AllDone"));
    for (const char* chain : {"Chain0", "Chain1", "Chain2"}) EXPECT_FALSE(game.Shows(chain));

    QuestManager::StartQuestChain(game.player, 1);
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shows("Chain1/Name"));
    EXPECT_FALSE(game.Shows("Quests/AllDone"));
}

TEST(QuestsDialog, FollowsEachChainToItsEnd) {
    Testing::DialogGame game;
    QuestManager::StartAllQuestChains(game.player);
    game.player.AddCredits(3, false);
    game.Tap("HUD/Quests");
    game.RunSeconds(1);
    EXPECT_EQ(game.TextOf("Chain0/Progress"), "3/5");
    EXPECT_EQ(game.TextOf("Chain1/Progress"), "0/2");
    EXPECT_FALSE(game.Shows("Chain0/Collect"));
    EXPECT_FALSE(game.Shows("Chain2/Row"));
    EXPECT_FALSE(game.Record().HasNewQuests());

    game.player.AddCredits(2, false);
    const Engine::Vector2 button = game.WaitFor("Chain0/Collect");
    Testing::Tap(button);
    Testing::Tap(button);
    game.RunSeconds(0.1f);
    EXPECT_EQ(game.Record().Credits(), 45);
    EXPECT_EQ(game.TextOf("Chain0/Name"), "Food") << "while it leaves";
    game.RunSeconds(1.5f);
    EXPECT_EQ(game.TextOf("Chain0/Name"), "Water");
    EXPECT_EQ(game.The<Engine::CanvasGroup>("Chain0/Card").Alpha(), 1);

    game.player.AddCredits(100, false);
    game.Tap("Chain0/Collect");
    game.WaitUntilGone("Chain0/Row");
    game.PressBackKey();
    game.WaitUntilGone("Dialogs/Quests");

    // A row that left must be able to come back.
    QuestManager::StartQuestChain(game.player, 0);
    game.Tap("HUD/Quests");
    game.RunSeconds(1);
    EXPECT_EQ(game.TextOf("Chain0/Name"), "Food");
    EXPECT_EQ(game.The<Engine::CanvasGroup>("Chain0/Card").Alpha(), 1);
}

TEST(QuestsDialog, RecoversFromBeingClosedWhileARowLeaves) {
    Testing::DialogGame game;
    QuestManager::StartAllQuestChains(game.player);
    game.player.AddCredits(5, false);
    game.Tap("HUD/Quests");
    game.Tap("Chain0/Collect");
    game.PressBackKey();
    game.WaitUntilGone("Dialogs/Quests");

    game.Tap("HUD/Quests");
    game.RunSeconds(1);
    EXPECT_EQ(game.TextOf("Chain0/Name"), "Water");
    EXPECT_EQ(game.The<Engine::CanvasGroup>("Chain0/Card").Alpha(), 1);
}

}  // namespace
}  // namespace Nestwell::UI::Dialogs
