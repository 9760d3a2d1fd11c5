/*
 * Panels are described in short layout texts, then moved in and out while the tests read their
 * properties after a known number of frames. The fixture is itself the container, so the calls
 * under test collect their transitions from its root and report back through two counters. Sixty
 * frames make a second, and a transition without a given time lasts one second. A panel takes up
 * its starting state as soon as it is shown, before any call to TweenIn.
 */
#include "engine/animation/animator.hpp"
#include "engine/input/screen.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "framework/interface/module.hpp"
#include "framework/interface/transition/abstract_transition.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_canvas.hpp"

namespace Kavo::UI::Transition {
namespace {

using namespace Engine;

// Both counters run on for the whole test, so a test that shows several panels sees their sum.
struct TransitionsTest : testing::Test, Testing::TestCanvas, ITransitionContainer {
    TransitionsTest() : TestCanvas({RegisterInterface}) {}

    void ShowPanel(std::string_view keys) { Show(fmt::format("- {{name: Panel, {}}}", keys)); }
    // Passing true includes inactive objects, so panels that are switched off belong to the list
    // as well.
    TransitionList Transitions() override { return root->GetComponentsInChildren<AbstractTransition>(true); }
    float Alpha() const { return Get<CanvasGroup>("Panel").Alpha(); }

    // The default leaves each transition its own delay; any other value replaces it for the whole
    // list.
    void TweenIn(float delay = StoredDelay) {
        ITransitionContainerExtension::TweenIn(*this, delay, [this] { ++shown; });
    }
    void TweenOut() {
        ITransitionContainerExtension::TweenOut(*this, [this] { ++hidden; });
    }

    int shown = 0;
    int hidden = 0;
};

// Halfway through, QuadIn gives 0.5 * 0.5 = 0.25. Going out uses the same curve from the other
// end, 1 - 0.25 = 0.75. Game time stands still throughout, so the transition must run on real
// time.
TEST_F(TransitionsTest, ComingInFollowsItsEaseEvenWhileTimeIsStopped) {
    ShowPanel("CanvasGroupAlphaTransition: {easeIn: QuadIn, easeOut: QuadIn}");
    Time::SetScale(0);
    EXPECT_EQ(Alpha(), 0);
    TweenIn();
    RunFrames(30);
    EXPECT_NEAR(Alpha(), 0.25f, 0.01f);
    RunFrames(30);
    EXPECT_EQ(shown, 1);

    TweenOut();
    RunFrames(30);
    EXPECT_NEAR(Alpha(), 0.75f, 0.01f);
}

// After 30 frames the alpha is 0.5. Going back keeps the pace of a full second for the whole way,
// so 15 more frames give 0.25 and not a jump to 1 first.
TEST_F(TransitionsTest, TurningRoundGoesOnFromThePointReached) {
    ShowPanel("CanvasGroupAlphaTransition: {}, BoxCollider: {}");
    TweenIn();
    RunFrames(30);
    // The collider is off while the panel moves, so it takes no input, and is on again once the
    // movement has ended.
    EXPECT_FALSE(Get<Collider>("Panel").IsEnabled());
    TweenOut();
    RunFrames(15);
    EXPECT_NEAR(Alpha(), 0.25f, 0.01f);
    RunSeconds(2);
    // A transition that was turned round does not report its first goal, either at the turn or
    // later.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Get<Collider>("Panel").IsEnabled());
}

// "type: In" has no way out and stays at 1, while "type: Out" starts at 1 and is put back there
// when disabled. A disabled transition leaves the alpha alone but must still call back, or the
// counts at the end would fall short of the number of cases.
TEST_F(TransitionsTest, TypeAndInversionDecideWhereItRestsAndGoes) {
    const struct {
        const char* fields;
        float atFirst, afterIn, afterOut, whenDisabled;
    } cases[] = {
        {"", 0, 1, 0, 0},          {"time: 0", 0, 1, 0, 0},      {"type: In", 0, 1, 1, 1},
        {"type: Out", 1, 1, 0, 1}, {"invert: true", 1, 0, 1, 1}, {"enabled: false", 1, 1, 1, 1},
    };
    for (const auto& [fields, atFirst, afterIn, afterOut, whenDisabled] : cases) {
        SCOPED_TRACE(fields);
        ShowPanel(fmt::format("CanvasGroupAlphaTransition: {{{}}}", fields));
        EXPECT_EQ(Alpha(), atFirst);
        TweenIn();
        // A little over the default second, so the movement is complete and exact values can be
        // compared.
        RunSeconds(1.1f);
        EXPECT_EQ(Alpha(), afterIn);
        TweenOut();
        RunSeconds(1.1f);
        EXPECT_EQ(Alpha(), afterOut);
        root->SetActive(false);
        EXPECT_EQ(Alpha(), whenDisabled);
    }
    EXPECT_EQ(shown, std::size(cases));
    EXPECT_EQ(hidden, std::size(cases));
}

// Before coming in, each object is at its distant end. By default the given values are added to
// its own: 0 + 50 for the slide, 10 + 80 degrees for the turn, 1 + 2 for the scale. "Move"
// switches that off and takes its position as it is, in world space.
TEST_F(TransitionsTest, EachKindMovesItsOwnPropertyAndBack) {
    Show(R"(- {name: Slide, rect: {position: [10, 0]}, AnchoredPositionTransition: {position: [0, 50]}}
- {name: Move, PositionTransition: {position: [5, 6, 0], isRelativ: false, islocal: false}}
- {name: Turn, rotation: 10, RotationTransition: {rotation: 80}}
- {name: All, TransformTransition: {position: [1, 2, 0], rotation: 90, scale: 2}}
- {name: Fade, Image: {color: [1, 0, 0]}, GraphicColorTransition: {onlyAlpha: true, alpha: 0.5}}
- {name: Fill, Image: {}, ImageFillAmountTransition: {fillAmount: 0.25}}
- {name: Lacking, GraphicColorTransition: {onlyAlpha: true}, ImageFillAmountTransition: {}})");
    EXPECT_TRUE(Near(Get("Slide").AnchoredPosition(), {10, 50}));
    EXPECT_TRUE(Near(Get<Transform>("Move").Position(), {5, 6, 0}));
    EXPECT_TRUE(Near(Get<Transform>("Turn").LocalRotation(), FromEuler({0, 0, 90})));
    EXPECT_TRUE(Near(Get<Transform>("All").LocalPosition(), {1, 2, 0}));
    EXPECT_TRUE(Near(Get<Transform>("All").LocalRotation(), FromEuler({0, 0, 90})));
    EXPECT_TRUE(Near(Get<Transform>("All").LocalScale(), Vector3(3)));
    EXPECT_EQ(Get<Image>("Fade").GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(Get<Image>("Fill").FillAmount(), 0.25f);

    TweenIn();
    RunSeconds(1.1f);
    // "Lacking" has no image to colour or fill. It must neither fail nor keep the rest of the list
    // from finishing.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Near(Get("Slide").AnchoredPosition(), {10, 0}));
    EXPECT_TRUE(Near(Get<Transform>("Move").LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(Near(Get<Transform>("Turn").LocalRotation(), FromEuler({0, 0, 10})));
    EXPECT_EQ(Get<Image>("Fade").GetColor().a, 1);
}

// The layout's place for the shape of the screen is where a slide ends, whether the screen turned while the panel was
// away, asleep or on its way.
TEST_F(TransitionsTest, ASlideEndsWhereTheLayoutPutsItAfterATurn) {
    Show(R"(- name: Slide
  rect: {anchor: top, position: [20, -60]}
  UprightRect: {position: [60, -60]}
  AnchoredPositionTransition: {position: [0, 100], time: 0.2})");
    // Looked up at each call, so the checks see the position of that moment.
    const auto place = [this] { return Get("Slide").AnchoredPosition(); };
    const auto turn = [this](int width, int height) {
        Screen::SetSize(width, height);
        // Gives the layout time to notice the new size and apply the matching rectangle.
        RunFrames(2);
    };
    TweenIn();
    RunSeconds(0.3f);
    TweenOut();
    RunSeconds(0.3f);

    turn(720, 1280);
    // The upright place is (60, -60) and the panel is away by (0, 100), so it waits at (60, 40).
    // The old x of 20 would mean that it still went by the earlier layout.
    EXPECT_TRUE(Near(place(), {60, 40}));
    TweenIn();
    RunSeconds(0.3f);
    EXPECT_TRUE(Near(place(), {60, -60}));

    TweenOut();
    RunSeconds(0.3f);
    root->SetActive(false);
    // The first turn happens while the panel is inactive and the second halfway through its slide
    // of 0.2 seconds. In both cases the end point has to be taken afresh from the layout.
    turn(1280, 720);
    root->SetActive(true);
    TweenIn();
    RunSeconds(0.1f);
    turn(720, 1280);
    RunSeconds(0.3f);
    EXPECT_TRUE(Near(place(), {60, -60}));
    turn(1280, 720);
    EXPECT_TRUE(Near(place(), {20, -60}));
}

// The distance is 500, as 300 and 400 are the short sides of a right triangle, and at speed 100
// that takes 5 seconds. With the delay of 0.5 the end lies at 5.5, between the two checks.
TEST_F(TransitionsTest, AListEndsWithItsSlowestAndAGivenDelayIsKept) {
    ShowPanel("PositionTransition: {position: [300, 400, 0], time: 0, speed: 100}, ScaleTransition: {delay: 9}");
    TweenIn(0.5f);
    RunSeconds(5.4f);
    EXPECT_EQ(shown, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(shown, 1);

    // Takes no delay, yet ends at 5.5 seconds again, so the 0.5 from the way in is still in force.
    // The stored 9 would have put the end far later.
    TweenOut();
    RunSeconds(5.4f);
    EXPECT_EQ(hidden, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(hidden, 1);
}

// Set at 0.2 seconds and reported complete one second after that, at 1.2. The checks at 1.15 and
// 1.25 lie on either side. "Idle" has no way out that would use the trigger up, so it can still be
// read as true.
TEST_F(TransitionsTest, AnAnimatorIsTriggeredAfterTheDelay) {
    ShowPanel(R"(Animator: {controller: {parameters: {Pop: trigger}, states: [{name: Idle}]}},
                 TriggerAnimatorTransition: {parameterName: Pop, delay: 0.2})");
    TweenIn();
    RunSeconds(0.15f);
    EXPECT_FALSE(Get<Animator>("Panel").GetBool("Pop"));
    RunSeconds(1);
    EXPECT_TRUE(Get<Animator>("Panel").GetBool("Pop"));
    EXPECT_EQ(shown, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace Kavo::UI::Transition
