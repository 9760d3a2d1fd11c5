/*
 * Works the developer console as a user would, by tapping captions, and checks what that does to
 * the game, to the stored game and to the screen. SetUp spawns the console, hooks it into drawing
 * and opens it with a key; from then on a test names a page and then the controls on it. The last
 * test calls the command handlers directly and compares their answers.
 */
#include "engine/pointer/physics_raycaster.hpp"
#include "framework/devconsole/developer_console.hpp"
#include "framework/devconsole/module.hpp"
#include "game/console/module.hpp"
#include "game/console/runtime_game_settings.hpp"
#include "game/model/tutorial/tutorial_manager.hpp"
#include "tests/support/small_game.hpp"
#include "tests/support/test_gui.hpp"

namespace Nestwell::Console {
namespace {

using namespace Testing;
using GameLogic::World::Buildings::BowlState;
using Kavo::Console::DeveloperConsole;

struct PagesTest : testing::Test {
    void SetUp() override {
        Kavo::RegisterDeveloperConsole(game);
        RegisterConsolePages(game);
        game.Start();
        Engine::FindComponent<Engine::PhysicsRaycaster>()->SetEnabled(false);  // Taps are meant for the console alone.
        const auto console = game.Spawn("DeveloperConsole: {}")->GetComponent<DeveloperConsole>();
        // The console draws its controls in OnGUI, so without this hook there would be nothing to
        // tap.
        Engine::Gui::OnDraw().Add(console.Get(), &DeveloperConsole::OnGUI);
        PressKey(Engine::KeyCode::Caret);
        // Gives the opened console frames to draw in before the first tap.
        game.RunFrames(3);
    }

    // The order counts: a page has to be opened before a control on it can be tapped.
    static void TapAll(std::initializer_list<std::string_view> captions) {
        for (const std::string_view caption : captions) TapControl(caption);
    }

    SmallGame game;
};

TEST_F(PagesTest, TakeAGuestThroughItsStay) {
    TapAll({"Veyra", "Start Random Mission"});
    // Closing the offer without an argument accepts it, and the guest moves in.
    game.screens.Close();
    const auto enclosure = game.Enclosure("kennel");
    const auto guest = enclosure->GetAnimal(0);
    const int satisfaction = guest->Satisfaction();

    TapAll({"Animals", "+", "o", "Dirty"});
    EXPECT_EQ(guest->Satisfaction(), satisfaction + 1);
    EXPECT_EQ(enclosure->FoodBowlState(), BowlState::WasFilled);
    // The taps have left a chore open, which blocks the change of day until "Finish All" below.
    EXPECT_NE(game.player.CanCycleDay(), CycleDayError::None);

    TapAll({"Veyra", "Finish All"});
    EXPECT_EQ(game.player.CanCycleDay(), CycleDayError::None);

    TapAll({"Animals", "Finish Mission"});
    EXPECT_EQ(game.screens.OpenDialog(), "MissionFinish");
    TapControl("Kill");
    // The test's own pointer keeps the guest's record, so it can still be asked for the controller
    // it has lost.
    EXPECT_FALSE(guest->Controller());
}

TEST_F(PagesTest, ChangeCreditsItemsQuestsAndBuildings) {
    const int credits = game.Record().Credits();
    TapAll({"Player", "Add 10.000 Credits", "Add 10.000 Credits", "Remove 10.000 Credits"});
    // Two additions and one removal leave 20,000 - 10,000 = 10,000 more than before.
    EXPECT_EQ(game.Record().Credits(), credits + 10000);

    const auto treat = FindAsset<ItemSettings>("treat");
    game.player.AddItem(SmallGame::NewItem("treat"));
    TapAll({"Inventory", "+", "+", "-"});
    EXPECT_EQ(game.player.GetNumberOfItems(treat), 3);
    // Takes away all that is left of the item, not just one.
    TapAll({"x"});
    EXPECT_EQ(game.player.GetNumberOfItems(treat), 0);

    TapAll({"Quests", FindAsset<QuestSettings>("feed")->QuestName()});
    EXPECT_TRUE(game.Record().Quests().TryGetByMissionSettings(FindAsset<QuestSettings>("feed")));

    TapControl("Veyra");
    // More than one control may read "Unlock"; the number picks the one that opens the cattery.
    TapControl("Unlock", 1);
    EXPECT_TRUE(game.Building("cattery")->IsUnlocked());
}

TEST_F(PagesTest, LeaveTheStoredGameAloneWhileNoneIsRunning) {
    game.player.AddItem(SmallGame::NewItem("treat"));
    // From here on no game runs, but the stored one holds the treat and must keep exactly that,
    // whatever is tapped.
    game.player.Shutdown();

    TapAll({"Achievements", "General", "Animals", "Veyra"});
    EXPECT_FALSE(GuiShows("Cycle Day"));
    TapAll({"Player", "Add 10.000 Credits", "Clear Inventory", "Skip Tutorial", "Inventory", "+"});
    EXPECT_EQ(LocalPlayer::LoadRecord()->Items().ToArray().at(0)->Count(), 1);
    EXPECT_EQ(LocalPlayer::LoadRecord()->Credits(), game.Record().Credits());
}

TEST_F(PagesTest, CommandsAnswerBadArgumentsWithTheHint) {
    using namespace RuntimeGameSettings;
    // A missing argument gets the hint, and so does one that cannot be read: "--show yes" is
    // refused, while "--show 1" answers True. That row has to stay last of the stats rows, as the
    // check after the loop expects the display to be on.
    const struct {
        std::string (*command)(Arguments);
        std::vector<std::string> words;
        std::string answer;
    } cases[] = {
        {HandlePreferencesCommands, {"--delete"}, "try --help"},
        {HandlePreferencesCommands, {"--delete", "Key"}, "Preferences key deleted: Key"},
        {HandlePlayerCommands, {}, "try --help"},
        {HandlePlayerCommands, {"--load"}, "try --help"},
        {HandlePlayerCommands, {"--load", "now"}, "Savegame loaded."},
        {HandleScreenshotCommands, {"--size"}, "try --help"},
        {HandleScreenshotCommands, {"--size", "2"}, ""},
        {HandleStatsCommands, {"--show", "yes"}, "try --help"},
        {HandleStatsCommands, {"--show", "1"}, "stats display enabled: True"},
    };
    for (const auto& [command, words, answer] : cases) EXPECT_EQ(command(words), answer);
    game.RunFrames();
    EXPECT_TRUE(GuiShows("Statistics"));
}

}  // namespace
}  // namespace Nestwell::Console
