/*
 * Checks the conditions and actions behind two kinds of tutorial lesson: one that is asked again
 * on later days, and one that points at a house the player can pay for. Conditions are tried out
 * by a machine made for the purpose, which looks at the game as it is at that moment. The first
 * fixture runs a small tutorial of its own, whose counters have to survive a load; the second
 * works on a game with dialogs, since one of its conditions depends on the building that a dialog
 * shows.
 */
#include "framework/actions/module.hpp"
#include "framework/interface/module.hpp"
#include "game/actions/module.hpp"
#include "game/model/tutorial/tutorial_manager.hpp"
#include "game/screens/dialogs/building_dialogs.hpp"
#include "game/screens/dialogs/module.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"
#include "tests/support/small_game.hpp"
#include "tests/support/test_machine.hpp"

namespace Nestwell {
namespace {

using Testing::TestMachine;

// Makes a new machine for each call, so that no earlier answer lingers. Values that the condition
// needs have to be written into its text, as IsDue does.
bool Holds(Testing::TestApplication& app, const std::string& condition) {
    const TestMachine machine = TestMachine::WithConditions(app, "", condition);
    machine.Start();
    return machine.Holds();
}

// A tutorial that asks its one lesson, and saves, at each "Ask".
class LaterLesson : public testing::Test {
protected:
    void SetUp() override {
        // All are registered before the game starts, as the tutorial below names actions that have
        // to be known by then.
        for (const auto add :
             {Kavo::RegisterInterface, Kavo::RegisterActions, UI::Dialogs::RegisterDialogs, RegisterGameActions}) {
            add(game);
        }
        // The way back from Asking has no condition, so the machine is soon ready for the next
        // trigger. Save stands after AskLesson, so that the stored game includes the counters just
        // written.
        game.AddFile("tutorial.yaml", R"(
type: TutorialStatemachineController
id: first-day
parameters: {Ask: trigger, AskedOn: int, DaysAsked: int}
states:
  - {name: Waiting, saved: true, transitions: [{to: Asking, when: $Ask}]}
  - {name: Asking, actions: [AskLesson: {askedOn: $AskedOn, daysAsked: $DaysAsked}, Save], transitions: {to: Waiting}}
)");
        game.Start();
    }

    // Looked up on each call and not kept, so that after a load the tests read the tutorial of the
    // loaded game.
    Kavo::StateMachine::StateMachineController& Tutorial() const {
        return *game.Record().Tutorials().LoadOrCreateRecord("first-day")->GetRuntimeTutorial();
    }

    int DaysAsked() const { return Tutorial().GetInt("DaysAsked"); }

    bool IsDue() {
        // Doubled braces are literal ones to fmt: on day 1 after one ask the text reads
        // "IsLessonDue: {askedOn: 1, daysAsked: 1}".
        return Holds(game, fmt::format("IsLessonDue: {{askedOn: {}, daysAsked: {}}}", Tutorial().GetInt("AskedOn"),
                                       DaysAsked()));
    }

    void Ask() {
        Tutorial().SetTrigger("Ask");
        game.RunFrames(2);
    }

    // Offers that come in the morning are turned down, so that no chore holds up the night.
    void SleepUntil(int day) {
        // Does nothing when the day has already come, as for the second row of the table below.
        while (game.Record().Days() < day) {
            // Without this check a refused change of day would keep the loop running forever. A
            // failure leaves this method only, not the test that called it.
            ASSERT_EQ(game.player.TryCycleDay(), CycleDayError::None);
            while (!game.screens.dialogs.empty()) {
                // The time lets the next dialog of the night open before the loop looks for one.
                game.screens.Close(game.screens.OpenDialog() != "MissionStart");
                game.RunSeconds(2.1f);
            }
        }
    }

    Testing::SmallGame game;
};

TEST_F(LaterLesson, IsAskedOnceADayOnThreeDaysAtMostAndRemembersItAfterARestart) {
    struct Day {
        int day;
        int asks;
        // Holds before the day's asks; after them the lesson is not due in any row. On day 5 it is
        // not due even before, as the three days are used up.
        bool isDue;
        int daysAsked;
    };
    // The game is restarted after each.
    constexpr Day Days[] = {
        {1, 2, true, 1},                    // Twice on one day counts once.
        {1, 1, false, 1},                   // A restart does not make it due again.
        {2, 1, true, 2},  {4, 1, true, 3},  // A day without it in between.
        {5, 0, false, 3},
    };
    for (const Day& day : Days) {
        SCOPED_TRACE(fmt::format("day {}, asked {} times", day.day, day.asks));
        SleepUntil(day.day);
        EXPECT_EQ(IsDue(), day.isDue);
        for (int ask = 0; ask < day.asks; ++ask) Ask();
        EXPECT_EQ(DaysAsked(), day.daysAsked);
        EXPECT_FALSE(IsDue());
        // The count has to come back from what the tutorial itself saved, as the test does not
        // save.
        game.player.Load();
        EXPECT_EQ(DaysAsked(), day.daysAsked);
    }
}

// The shipped game, with every house but the first locked.
class HouseLessons : public testing::Test {
protected:
    // The condition is about the building in the dialog, so the dialog has to be open while it is
    // asked and gone before the next call shows another.
    bool CanUnlockShown(const std::string& building) {
        UI::Dialogs::UIUnlockBuildingDialog::Instance()->Show(game.Building(building));
        game.RunFrames(2);
        const bool can = Holds(game, "CanUnlockShownBuilding");
        UI::Dialogs::UIUnlockBuildingDialog::Instance()->Hide();
        game.WaitUntilGone("Unlock");
        return can;
    }

    std::string AffordableHouse() {
        const TestMachine machine =
            TestMachine::WithActions(game, "House: sceneObject", "GetAffordableHouse: {result: $House}");
        machine.Start();
        // The result stays null when no house can be paid for, which becomes "none".
        const auto house = machine->GetObject("House").As<Engine::SceneObject>();
        const auto enclosure = house ? house->GetComponent<GameLogic::World::Buildings::Enclosure>() : nullptr;
        return enclosure ? enclosure->Settings()->Id() : "none";
    }

    Testing::DialogGame game;
};

TEST_F(HouseLessons, PointAtTheCheapestHouseThatTheCoinsOpen) {
    const int cat = game.Building("cat")->Settings()->UnlockCosts();
    const int hamster = game.Building("hamster")->Settings()->UnlockCosts();
    // The rest of the test counts on the cat's house being the cheaper one.
    ASSERT_LT(cat, hamster);

    game.Record().SetCredits(cat - 1);
    EXPECT_EQ(AffordableHouse(), "none");
    EXPECT_FALSE(CanUnlockShown("cat"));

    // Enough for either house, so the choice falls on the cheaper.
    game.Record().SetCredits(hamster);
    EXPECT_EQ(AffordableHouse(), "cat-left");
    EXPECT_TRUE(CanUnlockShown("cat"));
    EXPECT_TRUE(CanUnlockShown("hamster"));
    EXPECT_FALSE(CanUnlockShown("dog"));  // Open from the start.

    game.player.UnlockBuildings(AnimalType::Cat);
    // Set again, so that the outcome does not hang on what unlocking did to the credits.
    game.Record().SetCredits(hamster);
    EXPECT_EQ(AffordableHouse(), "hamster-left");
    EXPECT_FALSE(CanUnlockShown("cat"));
}

}  // namespace
}  // namespace Nestwell
