/*
 * Checks how animators and plain animations move objects, using controllers written as YAML and
 * poses simple enough to work out by hand. Tests spawn an object, set parameters or call for a
 * state, then advance time either by whole application frames or by direct Evaluate() calls, and
 * compare the transform with the expected value. Evaluate(0) often comes first, so that a pending
 * transition begins before any time is counted.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/animation.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_application.hpp"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Each state leaves its own mark. Idle moves nothing, Walk goes 4 along x in 2 seconds and
// repeats, Jump climbs 2 in 1 second, and Grow holds the scale at 3. Changing a number here
// changes the sums in the tests below.
constexpr const char* Walker = R"(
type: AnimatorController
parameters: {Jump: trigger, Walking: bool, Pace: {float: 1}, Mood: int, Offset: float}
states:
  - name: Idle
    transitions:
      - {to: Walk, when: Walking}
      - {to: Grow, when: [Mood == 2, Pace > 0.5], duration: 1}
  - name: Walk
    clip: {loop: true, tracks: {position: {0: 0, 2: [4, 0, 0]}}}
    speed: $Pace
    cycleOffset: $Offset
    transitions: {to: Idle, when: not Walking, exitTime: 1}
  - name: Jump
    clip: {tracks: {position: {0: 0, 1: [0, 2, 0]}}}
    transitions: Idle
  - name: Grow
    clip: {tracks: {scale: 3}}
anyState: {to: Jump, when: Jump}
)";

struct Animators : testing::Test {
    Animators() { app.AddFile("walker.yaml", Walker); }

    // Points both handles at the new object; an earlier one stays in the scene unless the test
    // destroys it.
    void Spawn(std::string yaml = "Animator: {controller: walker.yaml}") {
        object = app.Spawn(std::move(yaml));
        animator = object->GetComponent<Animator>();
    }

    bool IsIn(const char* state) const { return animator->GetCurrentStateInfo().IsName(state); }
    Vector3 Position() const { return object->GetTransform().LocalPosition(); }
    float Scale() const { return object->GetTransform().LocalScale().x; }

    // The real content folder is needed for the animal models.
    Testing::TestApplication app{{}, {.contentFolder = NESTWELL_SOURCE_DIR "/content"}};
    Handle<SceneObject> object;
    Handle<Animator> animator;
};

TEST_F(Animators, ATriggerIsTakenOnceAndTheStateLeavesAtItsEnd) {
    Spawn("{position: [7, 7, 7], Animator: {controller: walker.yaml}}");
    animator->SetTrigger(NameHash("Jump"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    // The first frame takes the trigger; the other 30, a sixtieth of a second each, bring Jump to
    // 0.5 seconds and so to height 1.
    app.RunFrames(31);
    EXPECT_FALSE(animator->GetBool("Jump"));
    EXPECT_TRUE(IsIn("Base Layer.Jump"));
    EXPECT_TRUE(Near(Position(), {0, 1, 0}));

    // Now 1.1 seconds in all, past the end of the clip. Jump's transition has no condition and
    // waits for that end.
    app.RunSeconds(0.6f);
    EXPECT_TRUE(IsIn("Idle"));
    // Idle has no position track, so the object returns to where it was spawned, not to zero.
    EXPECT_TRUE(Near(Position(), {7, 7, 7}));
    object->GetTransform().SetLocalPosition({1, 2, 3});
    app.RunFrames();
    EXPECT_TRUE(Near(Position(), {1, 2, 3})) << "what no clip moves is left alone";
}

TEST_F(Animators, ALoopFollowsItsParametersAndLeavesOnlyAtItsExitTime) {
    Spawn();
    animator->SetBool("Walking", true);
    animator->SetFloat("Pace", 2);
    animator->SetFloat("Offset", 0.25f);
    animator->Evaluate(0);
    animator->Evaluate(1.25f);
    // 1.25 seconds at pace 2 are 2.5 seconds of clip, or 1.25 rounds. With the offset of 0.25 that
    // makes 1.5 rounds, the middle of the way from 0 to 4.
    EXPECT_TRUE(Near(Position(), {2, 0, 0}));

    // More than one round has already passed, so an exit time read as a mere minimum would let
    // Walk go at once. It has to wait for the end of a round instead.
    animator->SetBool("Walking", false);
    animator->Evaluate(0.5f);
    EXPECT_TRUE(IsIn("Walk"));
    animator->Evaluate(0.3f);
    EXPECT_TRUE(IsIn("Idle"));
}

TEST_F(Animators, ATransitionBlendsAndCanBeInterruptedWithoutAJump) {
    Spawn();
    animator->SetInteger("Mood", 2);
    animator->Evaluate(0);
    animator->Evaluate(0.5f);
    EXPECT_TRUE(animator->IsInTransition() && IsIn("Idle") && animator->GetNextStateInfo().IsName("Grow"));
    // Half of the one-second transition is over: midway between scale 1 and 3. Until it ends, Idle
    // remains the current state and Grow the next.
    EXPECT_FLOAT_EQ(Scale(), 2);

    animator->CrossFadeInFixedTime("Jump", 0.6f);
    animator->Evaluate(0);
    // The new fade starts from the pose on show, so the scale neither falls to 1 nor leaps to 3.
    EXPECT_FLOAT_EQ(Scale(), 2);
    // Longer than the fade of 0.6 seconds but shorter than Jump's clip, so the state is still
    // Jump. It has no scale track, which brings the scale back to 1.
    animator->Evaluate(0.7f);
    EXPECT_TRUE(IsIn("Jump") && !animator->IsInTransition());
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(Animators, PlayAndCrossFadeStartWhereTheyAreTold) {
    Spawn();
    // Without this, Walk's own transition to Idle could be taken.
    animator->SetBool("Walking", true);
    animator->Play("Walk", 0, 0.5f);
    animator->Play("Walk");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f) << "a playing state goes on";
    animator->PlayInFixedTime("Walk", 0, 0.5f);
    // Here the start is given in seconds: 0.5 of a clip of 2 seconds is a quarter.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.25f);
    EXPECT_EQ(animator->GetCurrentClip()->Name(), "Walk");

    for (int step = 0; step < 2; ++step) {
        // This duration is a share of the current state's length: half of Walk's 2 seconds is 1
        // second. The second call must let the running fade go on, so two quarter seconds reach
        // the middle, scale 2. A fade begun afresh from 1.5 would only reach 1.875.
        animator->CrossFade("Grow", 0.5f);
        animator->Evaluate(0.25f);
    }
    EXPECT_FLOAT_EQ(Scale(), 2);
}

TEST_F(Animators, DisablingClearsTriggersButOneSetWhileInactiveSurvives) {
    Spawn();
    animator->Play("Grow");
    app.RunFrames();
    animator->SetTrigger("Jump");
    // No frame runs between setting the trigger and this, so Jump never had the chance to start.
    // Going inactive drops the trigger and returns the animator to its first state.
    object->SetActive(false);
    object->SetActive(true);
    app.RunFrames();
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_EQ(Scale(), 1);

    Spawn("{active: false, Animator: {controller: walker.yaml}}");
    animator->SetTrigger("Jump");
    // While the object is inactive, neither this nor the frames after it may use up the trigger.
    animator->Evaluate(1);
    app.RunFrames();
    object->SetActive(true);
    app.RunFrames();
    EXPECT_TRUE(IsIn("Jump"));
}

TEST_F(Animators, UnknownNamesWarnAndAMissingControllerIsHarmless) {
    Spawn();
    animator->SetTrigger("Jmup");
    animator->SetFloat("Jump", 1);
    animator->Play("Walk", 3);
    animator->Play("");
    // One warning for each kind of mistake, in the order of the calls: a name that does not exist,
    // a trigger set as a float, and a layer the controller lacks.
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("Jmup"), HasSubstr("Float parameter"), HasSubstr("Walk")));

    animator->Play("Grow");
    app.RunFrames();
    // Taking the controller away also undoes its pose: the scale goes from Grow's 3 back to 1.
    animator->SetController(nullptr);
    animator->SetTrigger("Jump");
    app.RunFrames();
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(IsIn("Grow") || animator->IsInTransition() || animator->IsInitialized());
}

TEST_F(Animators, LaterLayersOverrideByWeightWithinTheirMask) {
    Spawn(R"(
children: [{name: Arm}, {name: Leg}]
Animator:
  controller:
    states: {name: Base, clip: {tracks: {Arm.position: 2, Leg.position: 2}}}
    layers:
      - {name: Wave, weight: 0.5, mask: Arm, states: {name: Up, clip: {tracks: {Arm.position: 4, Leg.position: 4}}}}
)");
    const auto x = [&](const char* name) { return object->FindChild(name)->GetTransform().LocalPosition().x; };
    app.RunFrames();
    // Half the weight goes half the way from the base layer's 2 to 4. The leg has the same track
    // but lies outside the mask, so it keeps 2.
    EXPECT_EQ(x("Arm"), 3);
    EXPECT_EQ(x("Leg"), 2);
    // Layer 0 is the base, so 1 is Wave.
    animator->SetLayerWeight(1, 0);
    app.RunFrames();
    EXPECT_EQ(x("Arm"), 2);
}

TEST_F(Animators, EachUpdateModeFollowsItsOwnClock) {
    Time::SetScale(0.5f);
    // Jump climbs 2 a second. Half a second at speed 0.5 gives 0.25 seconds of clip and height
    // 0.5; the scaled clocks halve that again to 0.25. The tolerance leaves room for about one
    // step.
    for (const auto& [mode, height] : {std::pair("Normal", 0.25f), {"AnimatePhysics", 0.25f}, {"UnscaledTime", 0.5f}}) {
        Spawn(fmt::format("Animator: {{controller: walker.yaml, speed: 0.5, updateMode: {}}}", mode));
        animator->Play("Jump");
        app.RunSeconds(0.5f);
        EXPECT_NEAR(Position().y, height, 0.025f) << mode;
    }
}

TEST_F(Animators, PlaybackShowsTheLastRecordedSteps) {
    Spawn();
    animator->Play("Jump");
    animator->StartRecording(3);
    // The steps end at 0.125 to 0.75 seconds. Only the last three are kept, so playback begins at
    // 0.5 seconds, height 1, and the frames that follow do not move it on.
    for (int step = 0; step < 6; ++step) animator->Evaluate(0.125f);
    animator->StartPlayback();
    app.RunFrames(5);
    EXPECT_TRUE(Near(Position(), {0, 1, 0}));
    animator->SetPlaybackTime(0.625f);
    app.RunFrames();
    EXPECT_TRUE(Near(Position(), {0, 1.25f, 0}));
    animator->StopPlayback();
    animator->Evaluate(0.125f);
    // The animator goes on from the step on show, 0.625 + 0.125 = 0.75 seconds, and not from the
    // last one recorded, which would give 1.75.
    EXPECT_TRUE(Near(Position(), {0, 1.5f, 0}));
}

TEST_F(Animators, HandWrittenClipsMoveInterfaceObjects) {
    Spawn(R"(
rect: {}
CanvasGroup: {}
children: [{name: Icon, rect: {}, Image: {}}]
Animator:
  controller:
    states:
      name: In
      clip:
        tracks:
          alpha: {0: 0, 1: 1, ease: QuadIn}
          anchoredPosition: {0: [100, 0], 1: 0}
          Icon.rotation: {0: 0, 1: 360}
          Icon.color: {0: "#000000", 1: "#ff0000"}
          Icon.active: {0: true, 0.75: false}
)");
    const Handle<SceneObject> icon = object->FindChild("Icon");
    animator->Evaluate(0.5f);
    // QuadIn squares the progress: 0.5 becomes 0.25. The tracks without an ease are simply
    // halfway.
    EXPECT_FLOAT_EQ(object->GetComponent<CanvasGroup>()->Alpha(), 0.25f);
    EXPECT_TRUE(Near(object->GetComponent<RectTransform>()->AnchoredPosition(), {50, 0}));
    EXPECT_TRUE(Near(icon->GetTransform().LocalRotation(), FromEuler(0, 0, 180)));
    EXPECT_FLOAT_EQ(icon->GetComponent<Image>()->GetColor().r, 0.5f);
    // A truth value cannot blend: it holds until the next key, here at 0.75.
    EXPECT_TRUE(icon->IsActiveSelf());

    animator->Evaluate(1);
    EXPECT_FALSE(icon->IsActiveSelf());
    // By now the clip is past its end and its last pose is held.
    const std::uint32_t revision = icon->GetTransform().Revision();
    app.RunFrames();
    EXPECT_EQ(icon->GetTransform().Revision(), revision) << "a still pose changes nothing";
}

TEST_F(Animators, OneControllerServesEveryAnimal) {
    // A state given as a bare name plays the model's clip of that name, as Happy does here.
    app.AddFile("animal.yaml", "{type: AnimatorController, states: [{name: Rest, clip: Idle, loop: true}, Happy]}");
    for (const auto& file : std::filesystem::directory_iterator(NESTWELL_SOURCE_DIR "/content/models/animals")) {
        const std::string model = "models/animals/" + file.path().filename().string();
        Spawn(fmt::format("{{children: {{name: Look, template: {}}}, Animator: {{controller: animal.yaml}}}}", model));
        const Transform& hips = object->FindChild("Look/Root/Hips")->GetTransform();
        app.RunFrames();
        // The height at rest differs between models, so each is compared with its own.
        const float standing = hips.Position().y;
        animator->Play("Happy");
        EXPECT_NEAR(animator->GetCurrentStateInfo().length, 1.6f, 0.05f) << model;
        float highest = 0;
        // 50 frames cover about half of the 1.6 seconds, and the highest point on the way counts.
        for (int frame = 0; frame < 50; ++frame, app.RunFrames()) highest = std::max(highest, hips.Position().y);
        EXPECT_GT(highest, standing + 0.03f) << model;
        DestroyImmediate(object);
    }
}

TEST_F(Animators, MistakesAreReportedAndTheRestStillRuns) {
    Spawn(R"(Animator:
  controller:
    parameters: {Go: trigger, Size: large}
    states:
      - name: Idle
        transitions: [{to: Idel}, {to: Idle, when: Goo}, {to: Idle, when: Go or not}]
        clip: {tracks: {scael: 1, position: {1: 0, 0: 1}, Ghost.scale: 2}}
      - {name: Idle, clip: Dance}
)");
    // Many frames run, yet the list below must match exactly, so each mistake may be reported only
    // once. The numbers in the messages count lines from the start of the text above.
    app.RunSeconds(2);
    EXPECT_THAT(app.TakeErrors(),
                testing::UnorderedElementsAre(
                    HasSubstr(":3: Size: expected float"), HasSubstr(":8: each state needs a name"),
                    HasSubstr(":6: there is no state \"Idel\" (did you mean \"Idle\"?)"),
                    HasSubstr("no parameter \"Goo\""), HasSubstr("expected a condition"),
                    HasSubstr("did you mean \"scale\""), HasSubstr(":7: the times of keys must rise"),
                    HasSubstr("no scale to animate at \"Ghost\""), HasSubstr("no model with a clip \"Dance\"")));
}

TEST_F(Animators, AnAnimationPlaysItsClipOnceOrInALoop) {
    Spawn("Animation: {clip: {tracks: {position: {0: 0, 1: [2, 0, 0]}}}}");
    const Handle<Animation> animation = object->GetComponent<Animation>();
    app.RunSeconds(1.1f);
    EXPECT_FALSE(animation->IsPlaying());
    // A clip that has played once keeps its last pose instead of going back.
    EXPECT_TRUE(Near(Position(), {2, 0, 0}));

    animation->loop = true;
    animation->Play();
    app.RunFrames(90);
    EXPECT_TRUE(animation->IsPlaying());
    // 90 frames are 1.5 seconds: halfway through the second round.
    EXPECT_TRUE(Near(Position(), {1, 0, 0}));
}

}  // namespace
