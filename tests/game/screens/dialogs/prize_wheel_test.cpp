#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/model/items/item_record.hpp"
#include "game/model/quests/quest_manager.hpp"
#include "game/screens/dialogs/daily_spin_dialogs.hpp"
#include "game/screens/dialogs/spinning_wheel.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Engine::Handle;
using Engine::Vector2;

TEST(SpinningWheel, TheSlotAtTheTopWins) {
    struct Case {
        float rotation;
        int slotCount;
        int slot;
    };
    for (const auto& [rotation, slotCount, slot] : {Case{100.5f, 8, 2}, {350.5f, 8, 0}, {90.4f, 6, 2}, {30.9f, 6, 0}}) {
        EXPECT_EQ(UISpinningWheel::SlotAtTop(rotation, slotCount), slot) << rotation;
    }
}

class PrizeWheel : public testing::Test {
protected:
    void Open() {
        game.Tap("HUD/Wheel");
        game.WaitFor("PrizeWheel/Close");
        middle = game.WaitFor("PrizeWheel/Wheel");
        wheel = game.The<UISpinningWheel>("PrizeWheel");
    }

    Vector2 Rim(float degrees) const {
        const float angle = degrees * Engine::Math::DegToRad;
        return middle + 250.0f * Vector2(std::cos(angle), std::sin(angle));
    }

    // Takes hold at the angle `from`, and goes on holding.
    void Turn(float from, float degreesAFrame, int frames) const {
        Testing::Press(Rim(from));
        for (int frame = 1; frame <= frames; ++frame) Testing::MoveTo(Rim(from + frame * degreesAFrame));
    }

    void LetGo() {
        Testing::Release();
        game.RunFrames(3);
    }

    float Speed() const { return wheel->GetComponent<Engine::Rigidbody2D>()->AngularVelocity(); }
    float Angle() const { return wheel->GetTransform().EulerAngles().z; }

    struct Answer {
        // The farthest from where it was let go, either way, in degrees.
        float strayed = 0;
        // How long each stood visibly off its place, in seconds.
        float hintShaken = 0;
        float pointerShaken = 0;
    };

    // Lets go of a wheel that is held, and watches the frames that follow.
    Answer WatchRelease(int frames = 60) {
        const float letGo = Angle();
        const Engine::Vector3 hintRest = Place("PrizeWheel/Hint"), pointerRest = Place("PrizeWheel/Pointer");
        const auto shaken = [](const char* thing, Engine::Vector3 rest) {
            return Engine::Distance(Place(thing), rest) > 6 ? Testing::DialogGame::FrameTime : 0;
        };
        Testing::Release();
        Answer answer;
        for (int frame = 0; frame < frames; ++frame) {
            game.RunFrames(1);
            answer.strayed = std::max(answer.strayed, std::abs(Engine::Math::DeltaAngle(letGo, Angle())));
            answer.hintShaken += shaken("PrizeWheel/Hint", hintRest);
            answer.pointerShaken += shaken("PrizeWheel/Pointer", pointerRest);
        }
        EXPECT_NEAR(Engine::Distance(Place("PrizeWheel/Hint"), hintRest), 0, 0.5f) << "The hint is back in its place.";
        EXPECT_NEAR(Engine::Distance(Place("PrizeWheel/Pointer"), pointerRest), 0, 0.5f)
            << "The marker is back in its place.";
        return answer;
    }

    // Says "no" as a locked button does, and stands where it was let go: a wheel that moved at all, even back and
    // forth, would look like a spin that fails to pay.
    void ExpectRefused(const Answer& answer, const std::string& what) const {
        EXPECT_FALSE(wheel->IsSpinning()) << what;
        EXPECT_LT(answer.strayed, 0.5f) << what << ": the wheel moved after it was let go";
        EXPECT_GT(answer.hintShaken, 0.2f) << what;
        EXPECT_GT(answer.pointerShaken, 0.2f) << what;
        EXPECT_THAT(game.TextOf("PrizeWheel/Hint"), testing::HasSubstr("Faster")) << what;
        EXPECT_FALSE(game.Shows("Dialogs/Reward")) << what;
    }

    static Engine::Vector3 Place(const char* thing) {
        return Testing::DialogGame::The<Engine::RectTransform>(thing).GetTransform().LocalPosition();
    }

    std::vector<Handle<ItemSettings>> Prizes() const {
        std::vector<Handle<ItemSettings>> prizes;
        for (const auto& slot : wheel->GetComponentsInChildren<UISpinningWheelItem>()) prizes.push_back(slot->Item());
        return prizes;
    }

    Handle<ItemSettings> HighestPrize() const {
        const auto height = [](auto slot) { return slot->GetTransform().Position().y; };
        return std::ranges::max(wheel->GetComponentsInChildren<UISpinningWheelItem>(), {}, height)->Item();
    }

    Testing::DialogGame game;
    Handle<UISpinningWheel> wheel;
    Vector2 middle;
};

TEST_F(PrizeWheel, AFlingWinsThePrizeUnderThePointer) {
    QuestManager::StartAllQuestChains(game.player);
    Open();
    const auto prizes = Prizes();
    EXPECT_EQ(prizes.size(), 8u);

    Turn(0, 5, 10);
    LetGo();
    EXPECT_FALSE(wheel->IsSpinning()) << "at 300 degrees a second";
    game.PressBackKey();
    game.WaitUntilGone("PrizeWheel");
    Open();
    EXPECT_EQ(Prizes(), prizes);

    Turn(0, -15, 5);
    LetGo();
    EXPECT_NEAR(Speed(), -900, 100);
    game.PressBackKey();
    game.TapOutside();
    game.WaitUntil("the wheel stops", [&] { return !wheel->IsSpinning(); });
    const Handle<ItemSettings> prize = HighestPrize();
    game.WaitFor("Dialogs/Reward/Collect");
    EXPECT_EQ(game.The<Engine::Image>("Dialogs/Reward/Picture").GetSprite(), prize->Image());
    const auto quest = game.Record().Quests().GetQuest(1);
    EXPECT_EQ(quest->TryGetGoalRecord(quest->Settings()->Goals().front())->Progress(), 1);

    game.TapOutside();
    game.PressBackKey();
    game.PressBackKey();
    // The card shrinks away and the prize flies on, while the grounds and the day answer at once.
    game.RunFrames(1);
    EXPECT_TRUE(game.CanReach("HUD/NextDay")) << "the card takes the tap meant for the day";
    const Engine::Transform& view = Engine::Camera::Main()->GetTransform();
    const Engine::Vector3 viewBefore = view.Position();
    const Engine::Vector2 middle = Engine::Screen::Size() / 2.0f;
    Testing::Drag(middle, middle + Engine::Vector2(120, 0), 6);
    game.RunSeconds(0.2f);
    EXPECT_GT(Engine::Distance(view.Position(), viewBefore), 1) << "the card takes the drag meant for the grounds";
    game.WaitUntilGone("Dialogs/Reward");
    const auto saved = LocalPlayer::LoadRecord();
    EXPECT_EQ(saved->Credits() + saved->Items().CountAll([](const auto&) { return true; }), prize->Count());
    EXPECT_GT(saved->NextSpinTime(), Engine::DateTime::Now());

    game.player.ResetSpinTime();
    Open();
    EXPECT_NE(Prizes(), prizes);
    Turn(0, 15, 5);
    LetGo();
    EXPECT_TRUE(wheel->IsSpinning());
}

// A child's gentle flick, some 500 pixels a second along the rim, is below the spin's threshold, either way round; and
// so is a drag of a quarter turn in about a second. The answer lasts until a hand takes hold again: a spin never shows
// those words.
TEST_F(PrizeWheel, AFlickTooGentleToSpinIsAnswered) {
    Open();
    const std::string asking = game.TextOf("PrizeWheel/Hint");
    struct Drag {
        float degreesAFrame;
        int frames;
    };
    for (const auto& [degreesAFrame, frames] : {Drag{2, 8}, {-4, 8}, {-1.5f, 60}}) {
        Turn(0, degreesAFrame, frames);
        EXPECT_EQ(game.TextOf("PrizeWheel/Hint"), asking) << "while the hand holds it";
        ExpectRefused(WatchRelease(), fmt::format("{} degrees a frame for {} frames", degreesAFrame, frames));
    }

    Testing::Press(middle + Vector2(110, 60));
    ExpectRefused(WatchRelease(), "after a tap beside the paw");
    game.PressBackKey();
    game.WaitUntilGone("PrizeWheel");
    Open();
    EXPECT_EQ(game.TextOf("PrizeWheel/Hint"), asking);

    Turn(0, 2, 8);
    Testing::Release();
    Turn(0, 15, 5);
    EXPECT_EQ(game.TextOf("PrizeWheel/Hint"), asking) << "once the hand takes hold again";
    Testing::Release();
    game.RunFrames(3);
    EXPECT_TRUE(wheel->IsSpinning());
    while (wheel->IsSpinning()) {
        ASSERT_EQ(game.TextOf("PrizeWheel/Hint"), asking) << "while it spins";
        game.RunFrames(5);
    }
}

// The paw in the middle spins the wheel, as a button would, wherever on it the tap lands.
TEST_F(PrizeWheel, ATapOnThePawSpinsItBriskly) {
    Open();
    for (const Vector2& offset : {Vector2(0, 0), Vector2(30, 20)}) {
        Testing::Tap(middle + offset);
        game.RunFrames(3);
        EXPECT_TRUE(wheel->IsSpinning()) << "after a tap on the paw";
        EXPECT_LT(Speed(), -700) << "clockwise, and brisk";
        wheel->Initialize({}, 1, {});
    }
}

// As a mouse that is moved slowly in steps is seen: each step lands in a single frame, with still frames between. A
// step's turn is spread over the time since the step before, so that the wheel follows a slow drag at its own pace and
// stays where it is let go; a quick flick at the drag's end still spins it.
TEST_F(PrizeWheel, ASlowDragInStepsIsJudgedByItsPaceAndNotByItsSteps) {
    Open();
    const auto dragInSteps = [&](float degreesAStep, float secondsAStep, int steps) {
        Testing::Press(Rim(90));
        for (int step = 1; step <= steps; ++step) {
            game.RunSeconds(secondsAStep);
            Testing::MoveTo(Rim(90 - step * degreesAStep));
        }
    };
    struct Drag {
        float degreesAStep;
        float secondsAStep;
        int steps;
    };
    for (const auto& [degreesAStep, secondsAStep, steps] : {Drag{18, 0.3f, 5}, {18, 0.3f, 10}, {15, 0.1f, 24}}) {
        const float turn = degreesAStep * steps, before = Angle();
        dragInSteps(degreesAStep, secondsAStep, steps);
        const float letGo = Angle();
        EXPECT_NEAR(Engine::Math::DeltaAngle(before - turn, letGo), 0, 1) << "The wheel follows the finger to " << turn;
        LetGo();
        EXPECT_FALSE(wheel->IsSpinning()) << turn << " degrees in steps of " << degreesAStep;
        game.RunSeconds(1);
        EXPECT_NEAR(Engine::Math::DeltaAngle(letGo, Angle()), 0, 0.5f) << "where it was let go";
        EXPECT_FALSE(game.Shows("Dialogs/Reward"));
    }

    dragInSteps(18, 0.3f, 5);
    for (int frame = 1; frame <= 4; ++frame) Testing::MoveTo(Rim(-frame * 25.0f));
    LetGo();
    EXPECT_TRUE(wheel->IsSpinning()) << "after a quick flick at the end of a slow drag";
}

TEST_F(PrizeWheel, KeepsItsSpeedAcrossTheHalfTurnAndThroughAFrameOfNoTime) {
    Open();
    Turn(135, 10, 5);
    LetGo();
    EXPECT_NEAR(Speed(), 600, 60);

    wheel->Initialize({}, 1, {});
    Turn(0, 10, 5);
    Engine::Time::SetScale(0);
    Testing::MoveTo(Rim(70), 2);
    Engine::Time::SetScale(1);
    LetGo();
    EXPECT_NEAR(Speed(), 600, 60);

    game.WaitUntil("the wheel stops", [&] { return !wheel->IsSpinning(); });
    EXPECT_FALSE(game.Shows("Dialogs/Reward")) << "with no slots";
    game.Tap("PrizeWheel/Close");
    game.WaitUntilGone("PrizeWheel");
}

// As a child copies a flick: the hand may come to rest a moment before it lifts.
TEST_F(PrizeWheel, AFlickSpinsAlsoWhenTheHandRestsBeforeItLifts) {
    Open();
    for (const int restingFrames : {0, 3, 9}) {
        Turn(0, 15, 4);
        game.RunFrames(restingFrames);
        LetGo();
        EXPECT_TRUE(wheel->IsSpinning()) << "after " << restingFrames << " frames at rest";
        wheel->Initialize({}, 1, {});
    }
}

// As a loaded machine plays a swipe straight across the wheel's upper half: a move in each of its slow frames, then the
// hand at rest for a few frames before it lifts. A straight swipe turns the wheel fast where it passes the middle and
// slowly at its end, so its last moving frame alone is far below a spin, while the swipe as a whole is well above it.
TEST_F(PrizeWheel, ASwipeAcrossTheWheelSpinsItThoughItEndsSlowly) {
    struct Frames {
        float seconds;
        int moving;
        int resting;
    };
    for (const auto& [seconds, moving, resting] : {Frames{0.045f, 10, 3}, {0.1f, 4, 4}}) {
        const auto step = [&](std::initializer_list<Engine::InputEvent> events) {
            for (const Engine::InputEvent& event : events) Engine::Input::Post(event);
            game.Step(seconds);
        };
        for (const float delay : {0.1f, 1.2f, 3.0f}) {
            game.Tap("HUD/Wheel");
            game.RunSeconds(delay);
            middle = Testing::Driver::PointOf("PrizeWheel/Wheel");
            wheel = game.The<UISpinningWheel>("PrizeWheel");
            const Vector2 from = middle + Vector2(-210, 110), to = middle + Vector2(240, 160);
            step({Engine::InputEvents::MouseMoved{from}, Engine::InputEvents::KeyDown{Engine::KeyCode::Mouse0}});
            for (int frame = 1; frame <= moving; ++frame) {
                step({Engine::InputEvents::MouseMoved{Engine::Lerp(from, to, static_cast<float>(frame) / moving)}});
            }
            for (int frame = 0; frame < resting; ++frame) step({});
            step({Engine::InputEvents::KeyUp{Engine::KeyCode::Mouse0}});
            game.RunFrames(3);
            EXPECT_TRUE(wheel->IsSpinning()) << delay << " s after the tap, in frames of " << seconds << " s";
            EXPECT_LT(Speed(), -360) << "clockwise, as the swipe went";

            wheel->Initialize({}, 1, {});
            game.PressBackKey();
            game.WaitUntilGone("PrizeWheel");
        }
    }
}

// A quick flick, or one during a slow frame, moves the finger past the drag threshold and on in a single frame.
TEST_F(PrizeWheel, AFlickSpinsAnyTimeAfterOpeningAndWhateverItsFrames) {
    for (const float delay : {0.5f, 0.8f, 1.0f, 1.2f, 1.4f, 2.0f}) {
        for (const int frames : {1, 2, 5}) {
            game.Tap("HUD/Wheel");
            game.RunSeconds(delay);
            middle = Testing::Driver::PointOf("PrizeWheel/Wheel");
            wheel = game.The<UISpinningWheel>("PrizeWheel");
            Turn(0, 60.0f / frames, frames);
            LetGo();
            EXPECT_TRUE(wheel->IsSpinning()) << delay << " s after the tap, in " << frames << " frames";

            wheel->Initialize({}, 1, {});
            game.PressBackKey();
            game.WaitUntilGone("PrizeWheel");
        }
    }
}

// As a slow machine sees a fling once round the rim in 0.3 s: its moves come several to a frame, and a frame's turn can
// be half round or more, or whole, ending where it began. The wheel turns the way the finger went, as fast as it went.
TEST_F(PrizeWheel, AQuickFlingOnceRoundSpinsItTheWayItWent) {
    Open();
    for (const int framesOnce : {1, 2, 3, 4}) {
        for (const float way : {1.0f, -1.0f}) {
            constexpr int Moves = 12;
            const float seconds = 0.3f / framesOnce;
            const auto step = [&](int fromMove, int toMove) {
                for (int move = fromMove; move <= toMove; ++move) {
                    Engine::Input::Post(Engine::InputEvents::MouseMoved{Rim(90 + way * 360.0f * move / Moves)});
                }
                game.Step(seconds);
            };
            Testing::Press(Rim(90));
            for (int frame = 0; frame < framesOnce; ++frame) {
                step(frame * Moves / framesOnce + 1, (frame + 1) * Moves / framesOnce);
            }
            LetGo();
            EXPECT_TRUE(wheel->IsSpinning()) << "once round in " << framesOnce << " frames, way " << way;
            EXPECT_NEAR(Speed() * way, 1200, 200) << "once round in " << framesOnce << " frames";
            wheel->Initialize({}, 1, {});
        }
    }
}

TEST_F(PrizeWheel, TheWaitingNoticeGivesWayToTheWheel) {
    game.Record().SetNextSpinTime(Engine::DateTime::Now() + Engine::TimeSpan::FromMinutes(5));
    UIDailySpinBoostDialog::Instance()->Show();
    game.RunSeconds(1);
    EXPECT_THAT(game.TextOf("SpinWait/Message"), testing::HasSubstr("4:59"));

    game.player.ResetSpinTime();
    game.WaitUntilGone("SpinWait");
    game.WaitFor("PrizeWheel/Close");
}

}  // namespace
}  // namespace Nestwell::UI::Dialogs
