#include "engine/input/screen.hpp"
#include "engine/ui/text.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "tests/app/moving_in.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/test_input.hpp"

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

// The message goes by itself as its time runs out, maybe just as a child reaches for it: a tap on its words just after
// they have gone from sight is theirs and opens nothing beneath, and a moment later the pen there takes taps again.
TEST_F(ChoreMessage, ATapJustAfterTheMessageWentReachesNothingBeneath) {
    game.Tap("HUD/NextDay");
    ASSERT_TRUE(MessageComesWithin(0.5f));
    game.WaitFor("TutorialMessage/Bubble");
    const Engine::Vector2 words = Driver::PointOf("TutorialMessage/Message");
    Camera::CameraController::Instance()->FocusObject(pen->Controller()->GetEnclosure()->GetTransform(), false, {},
                                                      words / Engine::Screen::Size());
    game.WaitUntil("the message has gone from sight",
                   [] { return Driver::OpacityOfStack({"TutorialMessage/Card"}) == 0; });
    Testing::Tap(words);
    game.RunSeconds(0.5f);
    EXPECT_EQ(Kavo::UI::Window::MenuManager::Instance()->CurrentMenu()->Name(), "HUD");
    Testing::Tap(words);
    game.WaitForMenu("Care");
}

// The message is seen for its three seconds and no longer: it shrinks away within them.
TEST_F(ChoreMessage, IsGoneWhenItsTimeIsUp) {
    game.Tap("HUD/NextDay");
    ASSERT_TRUE(MessageComesWithin(0.5f));
    EXPECT_TRUE(Driver::Shows("TutorialMessage/Go")) << "the words do not say that they lead somewhere";
    const auto seen = [] { return Driver::OpacityOfStack({"TutorialMessage/Card"}); };
    game.RunSeconds(2.6f);
    EXPECT_EQ(seen(), 1);
    game.RunSeconds(0.38f);
    EXPECT_EQ(seen(), 0) << "the message outlasts its time";
}

INSTANTIATE_TEST_SUITE_P(AfterAWhile, ChoreMessage, testing::Values(0.2f, 1.0f, 5.0f));

}  // namespace
}  // namespace Nestwell
