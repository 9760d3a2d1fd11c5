#include "engine/ui/text.hpp"
#include "tests/app/moving_in.hpp"
#include "tests/support/driver.hpp"

namespace Nestwell {
namespace {

using Testing::Driver;

// A hungry guest keeps the day from ending, and Next day says so.
class ChoreMessage : public testing::TestWithParam<float> {
protected:
    ChoreMessage() : game({}, 1280, 720, Driver::WithoutTutorial()) {}

    void SetUp() override {
        pen = PlayWithTwoDogsStaying(game);
        pen->SetDirty(false);
        pen->SetWaterBowlState(BowlState::Filled);
    }

    void TearDown() override { EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty()); }

    bool MessageComesWithin(float seconds) {
        for (float waited = 0; waited < seconds; waited += Driver::FrameTime) {
            if (Driver::Shows("TutorialMessage/Bubble")) return true;
            game.RunFrames(1);
        }
        return false;
    }

    Driver game;
    std::shared_ptr<EnclosureRecord> pen;
};

// The message leads to the pen; after a while there, Back and Next day name the chore once more.
TEST_P(ChoreMessage, OneTapAfterTheMessageLedToThePen) {
    game.Tap("HUD/NextDay");
    game.Tap("TutorialMessage/Bubble");
    game.WaitForMenu("Care");
    game.RunSeconds(GetParam());
    game.Tap("Care/Back");
    game.WaitForMenu("HUD");
    game.RunSeconds(GetParam());
    game.Tap("HUD/NextDay");
    EXPECT_TRUE(MessageComesWithin(0.5f));
}

// Each tap answers with what is still to do now, in place of the message that is on screen.
TEST_F(ChoreMessage, ASecondTapNamesTheNextChoreAtOnce) {
    pen->SetWaterBowlState(BowlState::Empty);
    game.Tap("HUD/NextDay");
    ASSERT_TRUE(MessageComesWithin(0.5f));
    const auto message = Testing::Thing("TutorialMessage/Message").Find()->GetComponent<Engine::Text>();
    game.RunFrames(2);
    const std::string hungry = message->GetText();

    pen->SetFoodBowlState(BowlState::Filled);
    game.RunSeconds(0.5f);
    game.Tap("HUD/NextDay");
    game.WaitUntil(
        "the message names the water", [&] { return message->GetText() != hungry; }, 0.6f);
}

INSTANTIATE_TEST_SUITE_P(AfterAWhile, ChoreMessage, testing::Values(0.2f, 1.0f, 5.0f));

}  // namespace
}  // namespace Nestwell
