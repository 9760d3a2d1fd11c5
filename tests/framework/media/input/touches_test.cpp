/*
 * Sends finger and mouse events through the touch manager, the swipe manager and the arc ball, and
 * checks what they report. Handlers write short entries into a shared journal, and the tests
 * compare its text, so the order of calls is checked along with their number. Taking the text also
 * empties it, which means that each comparison covers just the steps since the previous one.
 */
#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "framework/media/input/arc_ball.hpp"
#include "framework/media/input/swipe_manager.hpp"
#include "framework/media/input/touch_manager.hpp"
#include "framework/media/module.hpp"
#include "tests/support/test_application.hpp"
#include "tests/support/test_input.hpp"

namespace Kavo::Input {
namespace {

using namespace Testing;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Touch;
using Engine::Vector2;
using Engine::InputEvents::Finger;
using enum Engine::TouchPhase;

// The text is held as an engine service, so handlers without any captured state can reach it.
struct Journal {
    static void Note(std::string_view entry) { Engine::Service<Journal>().text += fmt::format("{}; ", entry); }
    static std::string Take() { return std::exchange(Engine::Service<Journal>().text, {}); }

    std::string text;
};

// Receives the touch messages sent to an object itself, as opposed to the manager's events; the
// entries are worded differently so that the two can be told apart.
struct Touchable : Engine::Component {
    static void Describe(Engine::Type<Touchable>& type) {
        type.Base<Component>()
            .Message("OnTouchEnter", &Touchable::Enter)
            .Message("OnTouchMove", &Touchable::Move)
            .Message("OnTouchExit", &Touchable::Exit);
    }

    void Enter(const Touch&) { Journal::Note(Name() + " entered"); }
    void Move(const Touch&) { Journal::Note(Name() + " moved"); }
    void Exit(const Touch&) { Journal::Note(Name() + " left"); }
};

struct TouchesTest : testing::Test {
    Vector2 ScreenPoint(Engine::Vector3 point) const {
        return camera->GetComponent<Engine::Camera>()->WorldToScreenPoint(point);
    }

    TestApplication app{{RegisterMedia}, {.isMobile = true}};
    // Members are initialised in the order of declaration, so the application has to stay above
    // the camera that it spawns.
    Handle<SceneObject> camera = app.Spawn("{tag: MainCamera, position: [0, 0, -10], Camera: {}}");
};

struct TouchManagerTest : TouchesTest {
    TouchManagerTest() {
        for (const auto& object : {a, b}) object->AddComponent<Touchable>();
        Listen(manager->OnTouchBegin, "begin");
        Listen(manager->OnTouchMoved, "move");
        Listen(manager->OnTouchEnded, "end");
        Listen(manager->OnTouchColliderBegin, "begin");
        Listen(manager->OnTouchColliderEnter, "enter");
        Listen(manager->OnTouchColliderMove, "move");
        Listen(manager->OnTouchColliderExit, "exit");
        Listen(manager->OnTouchColliderEnded, "end");
    }

    // Finger events are noted with the finger id and collider events with the object name, so
    // "begin 0" and "begin A" stay distinct though they share a word.
    static void Listen(TouchManager::TouchEvent& event, const char* name) {
        event.Add([name](const Touch& touch) { Journal::Note(fmt::format("{} {}", name, touch.fingerId)); });
    }

    static void Listen(TouchManager::ColliderEvent& event, const char* name) {
        event.Add(
            [name](const Touch&, Handle<SceneObject> on) { Journal::Note(fmt::format("{} {}", name, on->Name())); });
    }

    Handle<SceneObject> a = app.Spawn("{name: A, position: [-2, 0, 0], BoxCollider: {}}");
    // The collider sits on a child while the body is on B. Touches are expected to be reported for
    // B, not for Part.
    Handle<SceneObject> b = app.Spawn(
        "{name: B, position: [2, 0, 0], Rigidbody: {isKinematic: true}, children: [{name: Part, BoxCollider: {}}]}");
    const Vector2 onA = ScreenPoint({-2, 0, 0}), onB = ScreenPoint({2, 0, 0}), nowhere = ScreenPoint({0, 3, 0});
    std::shared_ptr<TouchManager> manager = std::make_shared<TouchManager>(Engine::LayerMask::Everything());
};

TEST_F(TouchManagerTest, AFingerIsFollowedFromObjectToObject) {
    Press(nowhere);
    MoveTo(onA);
    // The finger rests during this step, which must add no entry to the journal.
    app.RunFrames();
    EXPECT_EQ(Journal::Take(), "begin 0; A entered; enter A; A moved; move A; move 0; ");
    MoveTo(onB);
    Release();
    // The old object is left before the new one is entered, and the message to an object comes
    // before the matching event. Lifting the finger sends the object its exit message but raises
    // end, not exit, for the collider.
    EXPECT_EQ(Journal::Take(), "A left; exit A; B entered; enter B; B moved; move B; move 0; B left; end B; end 0; ");

    // This silences the messages to the objects themselves; the manager's events go on.
    manager->NotifyCollider = false;
    Press(onA);
    MoveTo(nowhere);
    MoveTo(onB);
    // The finger is still on B when B is destroyed, so the release may report the finger's end but
    // no end for B.
    DestroyImmediate(b);
    Release();
    EXPECT_EQ(Journal::Take(), "begin 0; begin A; exit A; move 0; enter B; move B; move 0; end 0; ");

    DestroyImmediate(camera);
    Tap(onA);
    EXPECT_EQ(Journal::Take(), "begin 0; end 0; ");
    // Without a camera the finger events still arrive, and the whole tap logs a single error.
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Camera has been destroyed")));
}

TEST_F(TouchManagerTest, ASecondFingerCountsOnlyWithMultiTouch) {
    // An empty mask hits no collider, which leaves just the finger entries.
    manager->LayerMask = {};
    PostAndStep({Finger{1, Began, onA}, Finger{2, Began, onB}});
    EXPECT_EQ(Journal::Take(), "begin 1; ");
    manager->AllowMultiTouch = true;
    PostAndStep({Finger{2, Moved, onA}});
    // Finger 2 was already down when it was allowed, so it joins with a move; its missed begin is
    // not made up for.
    EXPECT_EQ(Journal::Take(), "move 2; ");
}

TEST_F(TouchManagerTest, AResetDoesNotResumeItAndAHandlerMayEndIt) {
    EXPECT_TRUE(manager->Pause());
    manager->DoReset();
    // After the reset there is no pause left to continue from, yet touches stay ignored. A fresh
    // Pause followed by Continue brings the manager back.
    EXPECT_FALSE(manager->Continue());
    Tap(nowhere);
    EXPECT_EQ(Journal::Take(), "");

    EXPECT_TRUE(manager->Pause() && manager->Continue());
    const std::weak_ptr<TouchManager> watched = manager;
    // The handler drops the last owning pointer while the manager is still reporting the press.
    // The manager must survive until that is done, so "begin A" still follows, and then be gone
    // before the release. The weak pointer observes this without keeping it alive.
    manager->OnTouchBegin.Add([this](const Touch&) { manager.reset(); });
    Tap(onA);
    EXPECT_EQ(Journal::Take(), "begin 0; begin A; ");
    EXPECT_TRUE(watched.expired());
}

struct SwipeManagerTest : TouchesTest {
    SwipeManagerTest() {
        manager->OnSwipeStart.Add([](const Swipe&) { Journal::Note("start"); });
        manager->OnSwipeUpdate.Add([](const Swipe& swipe) { Journal::Note(fmt::to_string(swipe.Velocity().x)); });
        manager->OnSwipeEnd.Add([](const Swipe&) { Journal::Note("end"); });
    }

    Handle<SwipeManager> manager = SwipeManager::Instance();
};

TEST_F(SwipeManagerTest, ASwipeStartsBeyondADistanceThatIsLongerOnTablets) {
    // The distance in pixels grows as the density falls: 4 starts a swipe at 400 dpi but not at
    // 100, where 12 does. The expected text shows the horizontal velocity of the move, then 0 for
    // the release.
    const std::tuple<float, float, const char*> swipes[] = {
        {400, 3, ""}, {400, 4, "start; 4; 0; end; "}, {100, 4, ""}, {100, 12, "start; 12; 0; end; "}};
    for (const auto& [dpi, distance, expected] : swipes) {
        Engine::Screen::SetDpi(dpi);
        Press({100, 100});
        MoveTo({100 + distance, 100});
        // A finger counts as a swipe in progress from the press on, but it is listed only once it
        // has started; an empty expected text marks the rows where it does not.
        EXPECT_EQ(std::pair(SwipeManager::SwipeCount(), SwipeManager::Swipes().empty()), std::pair(1, !*expected));
        Release();
        app.RunFrames();
        EXPECT_EQ(Journal::Take(), expected);
    }
}

TEST_F(SwipeManagerTest, APauseFreezesItsSwipesAndAResetDropsThemSilently) {
    Press({100, 100});
    MoveTo({150, 100});
    const std::shared_ptr<Swipe> first = SwipeManager::GetSwipe(0);
    manager->Pause();
    MoveTo({170, 100});
    // The move to 170 happens during the pause, so the distance stays at 150 - 100 = 50. Its 20
    // are reported after Continue.
    EXPECT_EQ(first->DistanceFromStart(), 50);

    manager->Continue();
    // This handler runs after the one that writes the journal, so the 20 is noted before the
    // reset. The reset drops the swipe without an end entry.
    manager->OnSwipeUpdate.Add([](const Swipe&) { SwipeManager::Reset(); });
    app.RunFrames();
    EXPECT_EQ(SwipeManager::SwipeCount(), 0);
    app.RunFrames();
    // The finger is still down and begins again from where it is now. The same object is reused,
    // so a pointer kept from before sees the new start position.
    EXPECT_EQ(SwipeManager::GetSwipe(0), first);
    EXPECT_EQ(first->StartPosition(), Vector2(170, 100));
    EXPECT_EQ(Journal::Take(), "start; 50; 20; ");

    const auto second = app.Spawn("{SwipeManager: {}}");
    app.RunFrames();
    // A second manager removes its whole object and leaves the first one in charge.
    EXPECT_FALSE(second);
    EXPECT_EQ(SwipeManager::Instance()->Name(), "_SwipeManager");
}

TEST_F(TouchesTest, AnArcBallSpinsByTheAngleOfTheDragAndSlowsDown) {
    const auto ball = app.Spawn("{BoxCollider: {size: [4, 4, 2]}, ArcBall: {}}")->GetComponent<ArcBall>();
    // The front face of the box lies at z = -1. The two points are 45 degrees to either side of
    // the centre line, so the drag covers 90 degrees.
    Press(ScreenPoint({-1, 0, -1}));
    MoveTo(ScreenPoint({1, 0, -1}));
    EXPECT_NEAR(ball->AngularVelocity(), 8.1f, 0.01f);
    // The point at x = 5 is outside the box, which reaches to 2, so the drag ends and the spin
    // keeps nine tenths: 8.1 * 0.9 = 7.29.
    MoveTo(ScreenPoint({5, 0, -1}));
    EXPECT_FALSE(ball->IsDragging());
    EXPECT_NEAR(ball->AngularVelocity(), 7.29f, 0.01f);
    app.RunFrames(70);
    // Shrinking by a tenth per frame would still leave about 0.005 after 70 frames; the exact 0
    // requires that a small remainder is cut off.
    EXPECT_EQ(ball->AngularVelocity(), 0);
}

}  // namespace
}  // namespace Kavo::Input
