/*
 * Drives tweens through a test application in steps of a quarter second and compares the values
 * they write with numbers worked out by hand. TweenTest moves a plain float and gathers the
 * notices of its handlers in one string, which shows both which handlers ran and in what order.
 * TransformTweenTest builds on it with a parent and child, so that local and world space give
 * different results. The easing functions are checked on their own, without an application.
 */
#include "engine/tween/tween.hpp"

#include "engine/scene/transform.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

struct Dial : Tracked {
    float Value() const { return value; }
    void SetValue(float newValue) { value = newValue; }
    void Note(const char* notice) { notices += notice; }

    float value = 0;
    std::string notices;
};

class TweenTest : public testing::Test {
protected:
    // A tween of the dial to 8 that notes "<" and ">" around each iteration and "!" at completion.
    Tween& Turn(float duration, TweenConfig config = {}, TweenOptions options = {}) {
        // The dial is both the target that owns the tween and the object the handlers are bound
        // to. Tests that set a handler again on the returned tween replace the one given here.
        return Tween::Start(dial, duration, config)
            .Add(Tweened::Property(&dial, &Dial::Value, &Dial::SetValue, 8, options))
            .OnIterationStart(Bind(&dial, &Dial::Note, "<"))
            .OnIterationEnd(Bind(&dial, &Dial::Note, ">"))
            .OnComplete(Bind(&dial, &Dial::Note, "!"));
    }

    // The dial's value after each quarter of a second.
    std::vector<float> Run(int frames) {
        std::vector<float> values;
        for (int frame = 0; frame < frames; ++frame) {
            application.Step(0.25f);
            values.push_back(dial.value);
        }
        return values;
    }

    // Declared before the dial, so it is constructed first and destroyed last.
    Testing::TestApplication application;
    Dial dial;
};

TEST_F(TweenTest, WaitsMovesCompletesAndGoesAway) {
    const Handle<Tween> tween = Turn(1, {.delay = 0.375f});
    // The second step passes the end of the delay by 0.125 s, and that remainder already moves the
    // dial: 8 * 0.125 = 1.
    EXPECT_THAT(Run(6), ElementsAre(0, 1, 3, 5, 7, 8));
    EXPECT_EQ(dial.notices, "<>!");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, LoopsRelativeAndFromTheGivenValue) {
    dial.value = 2;
    // Relative makes the far value 2 + 8 = 10, and from makes the tween start there and run to 2.
    // The dial jumps to 10 at once, before a frame has passed.
    Turn(0.5f, {.iterations = 2, .loopType = LoopType::PingPong, .from = true}, {.relative = true});
    EXPECT_EQ(dial.value, 10);
    EXPECT_THAT(Run(5), ElementsAre(6, 2, 6, 10, 10));
    EXPECT_EQ(dial.notices, "<><>!");

    dial.value = 0;
    Turn(0.5f, {.iterations = TweenConfig::Endless});
    // On the frame where an iteration ends the dial shows the end value 8, not the 0 of the next
    // one.
    EXPECT_THAT(Run(5), ElementsAre(4, 8, 4, 8, 4));
}

TEST_F(TweenTest, JumpsShowAtOnceInSilenceAndTheDelayAlsoAppliesBackwards) {
    Tween& tween = Turn(1, {.delay = 0.5f, .keep = true, .paused = true});
    // A jump past the end stops at the end value, and it writes the dial even though the tween is
    // paused.
    tween.GoTo(9);
    EXPECT_EQ(dial.value, 8);
    tween.GoTo(0.5f, Tween::Delay::Honor);
    // The position 0.5 excludes the delay, so it shows 8 * 0.5 = 4. The paused frame uses up none
    // of the wait.
    EXPECT_THAT(Run(1), ElementsAre(4));
    EXPECT_EQ(dial.notices, "");

    tween.PlayBackward();
    // The honoured delay of 0.5 s holds the dial for two frames before it moves back by 2 per
    // frame.
    EXPECT_THAT(Run(4), ElementsAre(4, 4, 2, 0));
    tween.PlayForward();
    EXPECT_THAT(Run(1), ElementsAre(2));
    EXPECT_EQ(dial.notices, "<>!<");
}

TEST_F(TweenTest, WithNowhereToGoItCompletesAtTheNextUpdate) {
    // Time stands still here, so completion cannot depend on time passing. It still waits for an
    // update, which gives the caller a chance to attach handlers after Start.
    Time::SetScale(0);
    Tween& tween = Turn(0, {.keep = true});
    EXPECT_EQ(dial.notices, "");
    EXPECT_THAT(Run(1), ElementsAre(8));
    tween.Play();
    Run(1);
    tween.PlayBackward();
    EXPECT_THAT(Run(1), ElementsAre(0));
    EXPECT_EQ(dial.notices, "<>!<>!<>!");
}

TEST_F(TweenTest, EachUpdateModeHasItsOwnClock) {
    Time::SetScale(0.5f);
    Time::SetFixedDeltaTime(0.1f);
    // A step of 0.25 s is 0.125 s at half speed, so 8 * 0.125 = 1. One fixed step of 0.1 s fits
    // into that and gives 0.8, while unscaled time gives 8 * 0.25 = 2.
    const std::pair<UpdateMode, float> cases[] = {{UpdateMode::FixedUpdate, 0.8f},
                                                  {UpdateMode::Update, 1},
                                                  {UpdateMode::LateUpdate, 1},
                                                  {UpdateMode::Unscaled, 2}};
    for (const auto& [mode, expected] : cases) {
        dial.value = 0;
        Turn(1, {.updateMode = mode});
        EXPECT_THAT(Run(1), ElementsAre(FloatEq(expected)));
        // Otherwise this tween would go on writing to the dial during the next case.
        Tween::KillAll(dial);
    }
}

TEST_F(TweenTest, AHandlerMayReplaceItselfRestartOrKill) {
    const Handle<Tween> tween = Turn(0.25f);
    // The handler replaces itself and then still reads its captures, so its closure must stay
    // alive until it returns. The string of 40 characters is too long for the usual in-place
    // storage, which makes a closure destroyed too early likely to show.
    tween->OnComplete(Bind(&dial, [tween, dial = Handle<Dial>(dial), word = std::string(40, '.')] {
        tween->OnComplete([tween] { tween->Kill(); });
        tween->Restart();
        dial->notices += word.back();
    }));
    Run(4);
    EXPECT_EQ(dial.notices, "<>.<>");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetAndOutlivesAFailingHandler) {
    auto target = std::make_unique<Dial>();
    // The handler is bound to the living dial, so it is the loss of the target alone that must
    // keep it silent.
    const Handle<Tween> orphan = Tween::Start(*target, 0).OnComplete(Bind(&dial, &Dial::Note, "orphan"));
    target.reset();
    // The exception replaces the "<" notice. It is logged, and the same update still moves the
    // dial and runs the other handlers.
    Turn(0.25f).OnIterationStart([] { throw std::runtime_error("Handler"); });
    EXPECT_THAT(Run(1), ElementsAre(8));
    EXPECT_EQ(dial.notices, ">!");
    EXPECT_FALSE(orphan);
    EXPECT_TRUE(application.LoggedError("Handler"));
}

class TransformTweenTest : public TweenTest {
protected:
    TransformTweenTest() {
        // The quarter turn maps the parent's local z axis to world x. Passing false to SetParent
        // keeps the child's local pose, so it ends up at the parent's position.
        parent->SetPosition({10, 0, 0});
        parent->SetEulerAngles({0, 90, 0});
        child->SetParent(parent, false);
        child->GetSceneObject().SetActive(false);
    }

    Handle<Transform> parent = application.Spawn("name: Parent")->GetTransform();
    Handle<Transform> child = application.Spawn("name: Child")->GetTransform();
};

TEST_F(TransformTweenTest, MovesAnInactiveObjectInEitherSpace) {
    Tween::Start(child, 0.5f)
        .Add(Tweened::Position(child, {0, 0, 4}, {.local = true}))
        .Add(Tweened::Rotation(child, FromEuler(0, 60, 0), {.relative = true}))
        .Add(Tweened::Scale(child, Vector3(2), {.relative = true}));
    // Halfway, local z is 2, which is world x 10 + 2. The yaw is 90 + 60 / 2 = 120, and the
    // relative scale adds, giving 1 + 2 / 2 = 2.
    Run(1);
    EXPECT_TRUE(Near(child->Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child->Rotation(), FromEuler(0, 120, 0)));
    EXPECT_TRUE(Near(child->LocalScale(), Vector3(2)));

    Tween::KillAll(child);
    // The path is in world space and ignores where the child stands. Angles are tweened as numbers
    // because a full turn of 360 degrees equals no turn as a rotation; a quarter of it is 90.
    Tween::Start(child, 1)
        .Add(Tweened::Path(child, CatmullRomSpline({{0, 0, 0}, {0, 8, 0}})))
        .Add(Tweened::EulerAngles(child, {0, 0, 360}, {.relative = true, .local = true}));
    Run(1);
    EXPECT_TRUE(Near(child->Position(), {0, 2, 0}, 0.01f));
    EXPECT_TRUE(Near(child->LocalRotation(), FromEuler(0, 30, 90)));
}

TEST_F(TransformTweenTest, AShakeStaysWithinItsMagnitudeAndEndsAtRest) {
    Tween::Start(child, 1).Add(Tweened::Shake(child, {0, 1, 0}, ShakeType::Position, 2));
    Run(1);
    const Vector3 shaken = child->Position();
    EXPECT_NE(shaken.y, 0);
    EXPECT_TRUE(Near(shaken, {10, 0, 0}, 1));
    Run(1);
    // The offset is held over this frame rather than drawn anew with each update.
    EXPECT_EQ(child->Position(), shaken);
    Run(2);
    EXPECT_TRUE(Near(child->Position(), {10, 0, 0}));
}

TEST_F(TransformTweenTest, AMissingObjectLeavesATimer) {
    const Handle<Transform> missing;
    // A target that is null from the start does not end the tween, unlike one destroyed later: the
    // property is left out and the completion still comes on time.
    Tween::Start(missing, 0.25f)
        .Add(Tweened::Property(missing, &Transform::Position, &Transform::SetPosition, Axis::Up))
        .OnComplete(Bind(&dial, &Dial::Note, "!"));
    Run(1);
    EXPECT_EQ(dial.notices, "!");
}

TEST(Ease, EveryKindIsContinuousAndItsMirrorRunsItBackwards) {
    for (int kind = 0; kind <= ToNumber(Ease::Curve); ++kind) {
        const Ease ease{kind};
        for (int step = 0; step < 1000; ++step) {
            const float t = step / 1000.0f;
            // Neighbouring samples may differ by 0.05 at most, which catches jumps, including one
            // at the very end, since the last pair reaches 1.
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f) << kind << " at " << t;
            // Punch returns to 0 at the end, so the mirror formula, which expects a run from 0 to
            // 1, does not hold for it.
            if (ease == Ease::Punch) continue;
            ASSERT_NEAR(Evaluate(Mirrored(ease), t), 1 - Evaluate(ease, 1 - t), 1e-3f) << kind << " at " << t;
        }
    }
    EXPECT_EQ(Evaluate(Ease::QuadIn, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::BounceOut, 0.5f), 0.765625f);
    EXPECT_EQ(Evaluate(Ease::Punch, 1), 0);
}

}  // namespace
}  // namespace Engine
