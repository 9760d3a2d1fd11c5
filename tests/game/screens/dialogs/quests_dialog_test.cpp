/*
 * Checks the quests list against the quest chains behind it, and the shipped quests against what
 * their words promise. Chains are started through QuestManager, progress is made by acting on the
 * player, and the rows are then read from the scene under names such as "Chain0/Progress". Fixed
 * waits after opening or collecting let the rows finish moving before they are read. The first
 * tests follow rows through collecting, leaving and returning, the next fixture looks at the
 * layout on many screens, and the last one accepts single quests and counts their progress.
 */
#include "game/screens/dialogs/quests_dialog.hpp"

#include "engine/input/screen.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/quests/quest_manager.hpp"
#include "game/model/quests/quest_record.hpp"
#include "game/model/quests/quest_settings.hpp"
#include "game/screens/dialogs/shop_dialog.hpp"
#include "game/screens/menus/hud_menu.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/building_settings.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/upgrades/building_statemachine.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Kavo::Extensions::RectTransformExtension::GetWorldRect;
using Testing::Shape;

TEST(QuestsDialog, SaysOnceThatAllIsDoneOnlyWhileNoChainHasAQuest) {
    Testing::DialogGame game;
    game.Tap("HUD/Quests");
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shows("Quests/AllDone"));
    for (const char* chain : {"Chain0", "Chain1", "Chain2"}) EXPECT_FALSE(game.Shows(chain));

    // Started while the dialog is open: the row must appear, and the words that all is done must
    // go, without reopening it.
    QuestManager::StartQuestChain(game.player, 1);
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shows("Chain1/Name"));
    EXPECT_FALSE(game.Shows("Quests/AllDone"));
}

TEST(QuestsDialog, FollowsEachChainToItsEnd) {
    Testing::DialogGame game;
    QuestManager::StartAllQuestChains(game.player);
    // Earning coins is what moves the first chain, so 3 coins show as "3/5" here and the 2 added
    // later complete it.
    game.player.AddCredits(3, false);
    game.Tap("HUD/Quests");
    game.RunSeconds(1);
    EXPECT_EQ(game.TextOf("Chain0/Progress"), "3/5");
    EXPECT_EQ(game.TextOf("Chain1/Progress"), "0/2");
    EXPECT_FALSE(game.Shows("Chain0/Collect"));
    EXPECT_FALSE(game.Shows("Chain2/Row"));
    // Opening the list is what clears the mark for new quests.
    EXPECT_FALSE(game.Record().HasNewQuests());

    game.player.AddCredits(2, false);
    // The place is kept so that both taps land on the same spot, the second while the row is
    // already leaving. The 45 credits are the 5 earned plus 40 for one collection, so a second
    // payment would show.
    const Engine::Vector2 button = game.WaitFor("Chain0/Collect");
    Testing::Tap(button);
    Testing::Tap(button);
    game.RunSeconds(0.1f);
    EXPECT_EQ(game.Record().Credits(), 45);
    // The old quest's name must stay until the row has gone, and the next quest's name comes with
    // the returning row.
    EXPECT_EQ(game.TextOf("Chain0/Name"), "Food") << "while it leaves";
    game.RunSeconds(1.5f);
    EXPECT_EQ(game.TextOf("Chain0/Name"), "Water");
    // The row leaves by fading, so its card has to be set back to full opacity for the next quest.
    EXPECT_EQ(game.The<Engine::CanvasGroup>("Chain0/Card").Alpha(), 1);

    // Completes the chain's last quest in one go. After it is collected no quest follows, and the
    // row must go for good instead of coming back.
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
    // Comes straight after the tap on Collect, to close the dialog before the row has finished
    // leaving. On reopening, the row must show the next quest and not stay half faded.
    game.PressBackKey();
    game.WaitUntilGone("Dialogs/Quests");

    game.Tap("HUD/Quests");
    game.RunSeconds(1);
    EXPECT_EQ(game.TextOf("Chain0/Name"), "Water");
    EXPECT_EQ(game.The<Engine::CanvasGroup>("Chain0/Card").Alpha(), 1);
}

// A reward's coins fly to the display's coin counter, which the open dialog must leave in view. A 1024x768 screen
// makes room for a window of 1024x576.
class QuestsDialogOnEveryShape : public testing::TestWithParam<std::tuple<Shape, const char*>> {
protected:
    static Shape ScreenShape() { return std::get<0>(GetParam()); }

    // What of the dialog, backdrop aside, lies over the rectangle.
    static std::vector<std::string> GraphicsOver(const Engine::Rect& area) {
        // The dialog's own rectangle covers the screen, and a graphic of the same size is taken
        // for its backdrop. Only sizes are compared, so any other graphic that fills the screen is
        // left out too.
        const Engine::Rect screen = GetWorldRect(*UIQuestsDialog::Instance()->GetRectTransform());
        std::vector<std::string> over;
        for (const auto& graphic : UIQuestsDialog::Instance()->GetComponentsInChildren<Engine::Graphic>()) {
            const Engine::Rect rect = GetWorldRect(graphic->GetRectTransform());
            // Disabled and fully transparent graphics hide nothing and do not count. The paths of
            // the rest are returned, so that a failure names the parts in the way.
            if (graphic->IsActiveAndEnabled() && graphic->GetColor().a > 0 && rect.Overlaps(area) &&
                rect.Size() != screen.Size()) {
                over.push_back(graphic->GetSceneObject().Path());
            }
        }
        return over;
    }

    Testing::DialogGame game{{.systemLanguage = std::get<1>(GetParam())}, /*hasShippedQuests=*/true};
};

TEST_P(QuestsDialogOnEveryShape, LeavesTheCounterThatTheRewardFliesToInView) {
    Engine::Screen::SetSize(ScreenShape().width, ScreenShape().height);
    QuestManager::StartAllQuestChains(game.player);
    // Completes the quest directly, so that its Collect button shows without its goals being
    // played through.
    game.Record().Quests().GetQuest(0)->Succeed();
    game.Tap("HUD/Quests");
    game.WaitFor("Chain0/Collect");
    game.RunSeconds(1);
    // Starts from the parent of the coins display, so that everything drawn beside the number is
    // checked as well.
    const Engine::SceneObject& counter = *UIHUDMenu::Instance()->CoinsDisplay()->GetSceneObject().Parent();
    for (const auto& graphic : counter.GetComponentsInChildren<Engine::Graphic>()) {
        EXPECT_THAT(GraphicsOver(GetWorldRect(graphic->GetRectTransform())), testing::IsEmpty())
            << graphic->GetSceneObject().Path();
    }
}

// Seven shapes in two languages make 14 runs, as longer words can change the layout as much as a
// narrower screen.
INSTANTIATE_TEST_SUITE_P(, QuestsDialogOnEveryShape,
                         testing::Combine(testing::Values(Shape{1024, 768}, Shape{1024, 576}, Shape{1280, 720},
                                                          Shape{1366, 768}, Shape{2560, 1440}, Shape{720, 1280},
                                                          Shape{768, 1024}),
                                          testing::Values("English", "German")),
                         [](const auto& info) {
                             const Shape shape = std::get<0>(info.param);
                             return fmt::format("{}x{}{}", shape.width, shape.height, std::get<1>(info.param));
                         });

// The shipped quests count only what happens after they come, by their goals' rules: their words say what counts.
class ShippedQuests : public testing::Test {
protected:
    void Accept(const char* id) {
        // Kept in the fixture and not returned, because ASSERT_TRUE can only stand in a function
        // without a result.
        quest = QuestRecord::Create(FindAsset<QuestSettings>(id));
        ASSERT_TRUE(game.player.AcceptQuest(quest));
    }

    // The progress and the task, as the quests list shows them.
    std::string Row() {
        // Opens the list, reads it and closes it again, so a test can go on to another dialog
        // afterwards.
        game.Tap("HUD/Quests");
        game.RunSeconds(1);
        const std::string chain = fmt::format("Chain{}", quest->Settings()->Chain());
        const std::string row = game.TextOf(chain + "/Progress") + " " + game.TextOf(chain + "/Description");
        game.PressBackKey();
        game.WaitUntilGone("Dialogs/Quests");
        return row;
    }

    // Reads the first goal alone, which suits quests with a single goal.
    int Progress() const { return quest->TryGetGoalRecord(quest->Settings()->Goals().front())->Progress(); }

    std::shared_ptr<EnclosureRecord> PenWithGuests(const std::string& house) {
        const auto building = game.Building(house);
        game.player.UnlockBuildings(building->Settings()->GetAnimalType());
        game.RunFrames(3);
        // Unlocking a house can bring an offer of its own. It is skipped, so that the Accept below
        // answers the mission started here.
        if (game.Shows("Offer")) {
            game.Tap("Offer/Skip");
            game.WaitUntilGone("Offer");
        }
        const auto pen = building->FindFirst([](const auto&) { return true; });
        MissionManager::StartMission(game.player, pen, FindAsset<MissionSettings>("siblings"));
        game.Tap("Offer/Accept");
        game.WaitUntilGone("Offer");
        return pen;
    }

    void Cheer(const std::shared_ptr<EnclosureRecord>& pen) {
        // Goes up one step at a time until the average is at its maximum. The pen needs guests for
        // that, so it should come from PenWithGuests.
        while (pen->GetAverageSatisfaction() < AnimalAttributes::MaxSatisfaction) {
            game.player.AddRemoveSatisfaction(pen, 1);
        }
    }

    Testing::DialogGame game{{}, true};
    std::shared_ptr<QuestRecord> quest;
};

TEST_F(ShippedQuests, TinyPawsAsksForAHouseBuiltUpOnceMore) {
    game.Record().SetCredits(100'000);
    const auto rats = game.Building("rat");
    game.player.UnlockBuildings(AnimalType::Rat);
    game.RunFrames(3);
    // Built before the quest is accepted and so must not count: the row starts at "0/1", and only
    // the step to level 2 completes it.
    game.player.UpgradeBuilding(rats, rats->GetUpgradeState(1, true));
    Accept("small-friends");
    EXPECT_EQ(Row(), "0/1 Build up a house for hamsters, rats or chinchillas.");
    game.player.UpgradeBuilding(rats, rats->GetUpgradeState(2, true));
    EXPECT_EQ(Progress(), 1);
}

TEST_F(ShippedQuests, BeamingFacesAsksForPensThatAreNotOverjoyedYet) {
    const auto kennel = PenWithGuests("dog");
    const auto cattery = PenWithGuests("cat");
    // Made happy before the quest comes, so this pen must not count. The cattery follows after it,
    // and the extra point for the full kennel changes nothing, which leaves "1/2".
    Cheer(kennel);
    Accept("beaming");
    Cheer(cattery);
    game.player.AddRemoveSatisfaction(kennel, 1);
    EXPECT_EQ(kennel->GetAverageSatisfaction(), AnimalAttributes::MaxSatisfaction);
    EXPECT_EQ(Row(), "1/2 Make the guests in 2 pens really happy.");
}

TEST_F(ShippedQuests, AShoppingTripCountsFoodTreatsAndOpeningAHouseButNotBuildingUp) {
    game.Record().SetCredits(100'000);
    Accept("shopping");
    const auto kennel = game.Building("dog");
    // Costs coins after the quest was accepted, yet the row must stay at "0/200". The food bought
    // next must then count by exactly its price.
    game.player.UpgradeBuilding(kennel, kennel->GetUpgradeState(1, true));
    EXPECT_EQ(Row(), "0/200 Spend 200 coins on food, treats or opening a new house.");
    const auto food = FindAsset<ItemSettings>("food-dog");
    UIShopDialog::Instance()->Show(food);
    game.Tap("Shop/Buy");
    EXPECT_EQ(Progress(), food->Price());
}

}  // namespace
}  // namespace Nestwell::UI::Dialogs
