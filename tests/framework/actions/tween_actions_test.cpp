/*
 * Runs tween actions for a chosen number of frames and checks how far the animated value has come.
 * Sixty frames make one second, and a tween lasts one second unless a duration is given. The tests
 * turn on the lifetime of a tween: when it is built, what re-entering does to it, and whether it
 * goes on after its state is left or its machine is disposed.
 */
#include "tests/framework/actions/action_fixture.hpp"

namespace {

using namespace Engine;
using TweenActionsTest = Testing::ActionFixture;

TEST_F(TweenActionsTest, EachEntryReplaysTheFirstTweenWithItsDelay) {
    // The times follow from a delay of 0.5 s and a duration of 1 s. Frame 25 (0.42 s) still lies
    // in the delay, frame 60 is halfway, where QuadIn gives 0.5 * 0.5 * 8 = 2, and frame 91 is
    // just past the end at 1.5 s.
    const auto machine =
        Run("TweenFloat: {endValue: 8, result: $Number, delay: 0.5, easeType: QuadIn, finishedTrigger: $Done}");
    for (int entry = 0; entry < 2; ++entry) {
        app.RunFrames(25);
        EXPECT_EQ(machine->GetFloat("Number"), 0);
        app.RunFrames(35);
        EXPECT_NEAR(machine->GetFloat("Number"), 2, 0.01f);
        EXPECT_FALSE(machine->GetBool("Done"));
        app.RunFrames(31);
        EXPECT_EQ(machine->GetFloat("Number"), 8);
        EXPECT_TRUE(machine->GetBool("Done"));
        // The trigger would otherwise stay set and spoil the check at the halfway point of the
        // second round, which must begin again at 0 and wait out the delay.
        machine->SetBool("Done", false);
        machine.Reenter();
    }
}

TEST_F(TweenActionsTest, ATweenOutlivesItsStateUnlessPausedButNeverItsMachine) {
    const auto left = app.Spawn("{}"), paused = app.Spawn("{}"), disposed = app.Spawn("{}");
    const auto leaving = Run("TweenScale: {@, finishedTrigger: $Done}", left);
    const auto pausing = Run("TweenScale: {@, finishedTrigger: $Done, pauseOnExit: true}", paused);
    const auto disposing = Run("TweenScale: {@}", disposed);
    // Half of the way to the default end scale of 0, so the scales stand near 0.5 when the
    // machines are interrupted.
    app.RunFrames(30);
    // Leaving the state lets the first tween run to its end and report it, while pauseOnExit
    // freezes the second one where it is.
    leaving.runtime->SetState(nullptr);
    pausing.runtime->SetState(nullptr);
    disposing.runtime->Dispose();
    app.RunSeconds(1);

    EXPECT_TRUE(Near(left->GetTransform().LocalScale(), {}));
    EXPECT_TRUE(leaving->GetBool("Done"));
    EXPECT_TRUE(Near(paused->GetTransform().LocalScale(), Vector3(0.5f)));
    EXPECT_FALSE(pausing->GetBool("Done"));
    EXPECT_TRUE(Near(disposed->GetTransform().LocalScale(), Vector3(0.5f), 0.05f));
}

TEST_F(TweenActionsTest, TheFirstEntryThatFindsTheTargetBuildsTheTween) {
    // No target is set yet, so this first entry can't build a tween.
    const auto machine =
        Run("TweenPosition: {@, endValue: $Vector, isRelativ: true, iterations: 2, loopType: Restart}");
    const auto ball = app.Spawn("position: [1, 0, 0]");
    machine->SetObject("Target", ball);
    // The first round builds the tween with the height 4 and the second one replays it, so the new
    // end value 9 has no effect. The end is relative: [1, 0, 0] plus [0, 4, 0]. The ball is back
    // at its start after each round, which gives both the same conditions.
    for (const float height : {4, 9}) {
        machine->SetVector3("Vector", {0, height, 0});
        machine.Reenter();
        app.RunFrames(60);
        EXPECT_TRUE(Near(ball->GetTransform().Position(), {1, 4, 0}));
        app.RunFrames(60);
        EXPECT_TRUE(Near(ball->GetTransform().Position(), {1, 0, 0}));
    }
}

TEST_F(TweenActionsTest, EachRectangleTweenMovesItsOwnProperty) {
    const std::pair<const char*, Vector2 (RectTransform::*)() const> cases[] = {
        {"TweenAnchorMax: {", &RectTransform::AnchorMax},
        {"TweenAnchorMin: {", &RectTransform::AnchorMin},
        {"TweenAnchoredPosition: {", &RectTransform::AnchoredPosition},
        {"TweenPivot: {", &RectTransform::Pivot},
        {"TweenSizeDelta: {", &RectTransform::SizeDelta},
        {"TweenOffset: {", &RectTransform::OffsetMin},
        {"TweenOffset: {useMax: true, ", &RectTransform::OffsetMax},
    };
    for (const auto& [action, read] : cases) {
        // A new panel for each row, so that no value left by an earlier tween can satisfy a check.
        // With a duration of 0, one frame is enough to arrive.
        const auto panel = SceneObject::Create("Panel");
        const auto rect = panel->AddComponent<RectTransform>();
        Run(action + std::string("@, endValue: [2, 3], duration: 0}"), panel);
        app.RunFrames();
        EXPECT_TRUE(Near(std::invoke(read, *rect), {2, 3})) << action;
    }
}

}  // namespace
