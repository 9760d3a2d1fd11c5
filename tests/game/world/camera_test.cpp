/*
 * Drives the camera with wheel, drag, pinch and direct calls, and checks where it ends up, mostly
 * by the point of the ground seen at a given place of the view. Movements take time, so a test
 * usually gives its input, lets the camera settle and then compares. The flags tell who is in
 * control: whatever takes the input away has to give it back once it ends or is replaced. The last
 * tests cover close-ups, shadows, tall screens and the drag threshold.
 */
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/pointer/pointer_event_system.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/camera/ground.hpp"
#include "game/world/camera/world_bounds.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "tests/game/world/world_test.hpp"

namespace Nestwell {
namespace {

using Camera::CameraStateFlag;
using Engine::Vector2;
using Engine::Vector3;
using enum Engine::TouchPhase;

class CameraTest : public WorldTest {
protected:
    static CameraController& Controller() { return *CameraController::Instance(); }
    static Vector3 Position() { return Controller().GetTransform().Position(); }
    static float Zoom() { return Controller().GetCameraState().zoom; }

    // Casts a ray through a point of the view and returns where it meets the ground. The view runs
    // from 0 to 1 on both axes; points outside that range are allowed and lie beyond the edge of
    // the screen.
    static Vector3 GroundAt(Vector2 viewportPoint) {
        return Camera::GroundPoint(Controller().Camera()->ViewportPointToRay(viewportPoint));
    }

    // Moves in a straight line at an even speed and keeps the starting rotation, so only the
    // position differs between tests. With zero seconds it is a jump.
    static void Fly(Vector3 to, float seconds, Engine::Callback<> onFinished = {}) {
        Controller().Move(to, Controller().InitialState().rotation, seconds, Engine::Ease::Linear, {}, onFinished);
    }

    // Long enough for the smoothing of the camera to run out, so that positions can be compared
    // closely.
    void Settle() { game.RunSeconds(4); }

    static constexpr Vector2 Centre{0.5f, 0.5f};
};

TEST_F(CameraTest, TheWheelZoomsBetweenTheLimits) {
    // The distance runs from 14 at zoom 0 to 32 at zoom 1. The start at 0.25 gives 14 + 0.25 * 18
    // = 18.5, and one notch takes off 0.05, which gives 17.6. The rounds build on each other, and
    // the two of 50 notches run into the limits.
    for (const auto& [notches, distance] : {std::pair(0.f, 18.5f), {1.f, 17.6f}, {50.f, 14.f}, {-50.f, 32.f}}) {
        Testing::Scroll(notches);
        Settle();
        EXPECT_NEAR(Engine::Distance(Position(), GroundAt(Centre)), distance, 0.01f);
        EXPECT_TRUE(Near(GroundAt(Centre), {}, 0.01f));
    }
}

TEST_F(CameraTest, ADragCarriesTheGroundAlongUnlessInputIsOff) {
    Testing::Drag(OnScreen({0, 0, -2}), OnScreen({4, 0, 1}));
    Settle();
    // The ground under the pointer moves by 4 and 3, so the centre of the view moves by the same
    // amount the other way.
    EXPECT_TRUE(Near(GroundAt(Centre), {-4, 0, -3}, 0.05f));

    // Leaves only the update running: the camera still works but takes no input, so the next drag
    // has no effect.
    Controller().SetFlag(CameraStateFlag::Update);
    Testing::Drag({100, 100}, {400, 300});
    Settle();
    EXPECT_TRUE(Near(GroundAt(Centre), {-4, 0, -3}, 0.05f));

    Reload();
    EXPECT_TRUE(Near(GroundAt(Centre), {}, 0.05f));
}

TEST_F(CameraTest, InputBeginsOnlyOverTheReceivingLayers) {
    // The old camera has to be gone at once, because Instance must find the new one.
    Engine::DestroyImmediate(Find("Camera"));
    game.Spawn(R"({tag: MainCamera, position: [0, 13.0815, -13.0815], rotation: [45, 0, 0], Camera: {},
                   PhysicsRaycaster: {}, CameraController: {eventReceiverMask: [UI]}})");
    const Vector2 kennel = OnScreen({-3, 0, 0});
    Testing::MoveTo(kennel);
    Testing::Scroll(1);
    // The pointer is over the kennel, which is not on the UI layer, so neither the wheel nor the
    // drag may begin there, even though the drag ends elsewhere.
    Testing::Drag(kennel, OnScreen({-12, 0, 0}));
    Settle();
    EXPECT_EQ(Zoom(), 0.25f);
    EXPECT_TRUE(Near(GroundAt(Centre), {}, 0.01f));
    // The pointer now rests where the drag ended, off the kennel, and the wheel works again: one
    // notch takes the zoom from 0.25 to 0.2.
    Testing::Scroll(1);
    EXPECT_FLOAT_EQ(Zoom(), 0.2f);
}

TEST(PinchTest, TwoFingersZoomAndAThirdDoesNothing) {
    using Engine::InputEvents::Finger;
    Testing::SmallGame game({.isMobile = true});
    game.Start();
    Testing::Press({100, 100});
    // Together with the press before, this makes the pair that pinches, 100 pixels apart.
    Testing::PostAndStep({Finger{1, Began, {200, 100}}});
    // The pair spreads to 180 pixels while a third finger comes down. Its own move in the next
    // step must not count as part of the pinch.
    Testing::PostAndStep({Finger{1, Moved, {280, 100}}, Finger{2, Began, {500, 500}}});
    Testing::PostAndStep({Finger{2, Moved, {600, 600}}});
    Testing::PostAndStep({Finger{1, Ended, {400, 100}}});
    EXPECT_FLOAT_EQ(CameraController::Instance()->GetCameraState().zoom, 0.15f);
}

TEST_F(CameraTest, TheViewIsPushedBackInsideTheBounds) {
    Controller().FocusPosition({100, 0, -100}, false);
    Settle();
    // The limit applies half a screen beyond the lower right edge, hence a point outside the view.
    const Vector3 corner = GroundAt({1.5f, -0.5f});
    // The tilted camera sees more width farther away, so the upper corner of the screen can reach
    // farther to the right than this point. The larger of the two has to stop at 60.
    EXPECT_NEAR(std::max(corner.x, GroundAt({1, 1}).x), 60, 0.1f);
    EXPECT_NEAR(corner.z, -60, 0.1f);
}

TEST_F(CameraTest, AFocusTakesTheInputAwayUntilThePointIsAtItsHotspot) {
    int arrivals = 0;
    Controller().FocusPosition({}, true, {}, {}, [&] { ++arrivals; });
    // The camera already looks at this point, so the callback comes within the call, without a
    // frame.
    EXPECT_EQ(arrivals, 1);

    Controller().FocusPosition({8, 0, 5}, true, 1.f, Vector2(0.25f, 0.5f), [&] { ++arrivals; });
    game.RunFrames();
    // Input is missing from the flags for as long as the focus runs.
    EXPECT_EQ(Controller().Flag(), CameraStateFlag::Update | CameraStateFlag::Restrict);
    Controller().SetZoom(1, false);
    Settle();
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(Controller().Flag(), CameraController::DefaultFlag);
    EXPECT_NEAR(GroundAt(Centre).z, 5, 0.05f);
    // The hotspot is a quarter of the way across the screen, so the point at x = 8 has to end up
    // left of the centre. The centre therefore looks well to the right of 8, while z stays at 5.
    EXPECT_GT(GroundAt(Centre).x, 12);
}

// What lies under a finger changes while the camera moves by itself: a tap then, or just as it stops, was aimed at
// what lay there before. Only a tap that comes once the view has been seen still reaches the world.
TEST_F(CameraTest, NoTapReachesTheWorldWhileTheCameraMovesByItselfNorJustAsItStops) {
    const auto lying = [] { return Engine::FindComponents<Collectible>().size(); };
    ASSERT_EQ(lying(), 1u);
    const auto tapTheFind = [] {
        // The place on the screen is worked out anew for each tap, because the camera has moved in
        // between. A tap that has no effect was therefore ignored and did not miss.
        Testing::Tap(OnScreen(Engine::FindComponents<Collectible>().front()->GetTransform().Position()));
    };
    // The move is short, so the find stays in view throughout.
    Fly(Position() + Vector3(0.2f, 0, 0), 0.3f);
    game.RunFrames(2);
    tapTheFind();
    EXPECT_EQ(lying(), 1u) << "while it moves";
    // With the two frames before, this is just past the 0.3 seconds of the move: the camera stands
    // still but does not take taps yet.
    game.RunSeconds(0.3f);
    ASSERT_FALSE(Controller().MovesByItself());
    tapTheFind();
    EXPECT_EQ(lying(), 1u) << "just as it stops";
    game.RunSeconds(0.4f);
    EXPECT_TRUE(Controller().TakesWorldTaps());
    tapTheFind();
    EXPECT_EQ(lying(), 0u) << "once the view has been seen";
}

TEST_F(CameraTest, AMoveEndsAtTheZoomOfItsDistanceAndAJumpKeepsTheZoom) {
    int arrivals = 0;
    // A point 23 units from the ground along the line of sight. Of the range from 14 to 32 that is
    // (23 - 14) / 18 = 0.5, the zoom expected after the move.
    const Vector3 halfway = Vector3(5, 0, 0) + 23.f * Engine::Normalized(Vector3(0, 1, -1));
    Fly(halfway, 1, [&] { ++arrivals; });
    EXPECT_EQ(Controller().Flag(), CameraStateFlag::ExternallyControlled);
    Settle();
    EXPECT_TRUE(Near(Position(), halfway, 0.01f));
    EXPECT_NEAR(Zoom(), 0.5f, 1e-3f);

    // A jump calls back at once and leaves the zoom alone, although the new height of 5 fits no
    // zoom in the range.
    Fly({0, 5, 0}, 0, [&] { ++arrivals; });
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(Near(Position(), {0, 5, 0}));
    EXPECT_NEAR(Zoom(), 0.5f, 1e-3f);
}

TEST_F(CameraTest, WhateverReplacesAMoveOrAFocusGivesTheCameraBack) {
    const std::function<void(float)> ways[] = {
        [](float x) {
            Fly({x, 13, -13}, 0.5f);
        },
        [](float x) {
            Controller().FocusPosition({x, 0, 0}, true);
        },
        [](float x) {
            Fly({x, 13, -13}, 0);
        },
        [](float x) {
            Controller().FocusPosition({x, 0, 0}, false);
        },
    };
    // Only the first two ways take time and can be interrupted, so they alone are replaced, each
    // by all four.
    for (const auto& replaced : std::span(ways, 2)) {
        for (const auto& replacing : ways) {
            replaced(-9);
            // Five frames leave the first movement under way, with its flags still set.
            game.RunFrames(5);
            replacing(9);
            Settle();
            EXPECT_EQ(Controller().Flag(), CameraController::DefaultFlag);
            // The replaced movement aimed at -9, so any pull it still had would show here.
            EXPECT_NEAR(Position().x, 9, 0.05f);
        }
    }
}

TEST_F(CameraTest, CloseUpsAndShadowsFollowTheirTargets) {
    const auto dog = game.Spawn(R"(
children:
  - {name: Body, SkinnedMeshRenderer: {mesh: Cube}}
  - {name: Shadow, Projector: {}, ShadowController: {target: Body, lightDirection: [3, -4, 0], positionOffset: [0, 2, 0]}}
  - {name: CloseUp, position: [0, 1, 0], Camerapoint: {target: Body, targetOffset: [0, 1, 0]}})");
    dog->FindChild("Body")->GetTransform().SetPosition({4, 0, 0});
    game.RunFrames(2);
    // The shadow keeps the offset's height of 2 and is shifted along the light: (3, -4, 0) has
    // length 5, and 3 / 5 = 0.6 is added to x = 4.
    EXPECT_TRUE(Near(dog->FindChild("Shadow")->GetTransform().Position(), {4.6f, 2, 0}));
    // The target with its offset lies at (4, 1, 0), level with the close-up at (0, 1, 0), so it
    // looks straight along x.
    EXPECT_TRUE(Near(dog->FindChild("CloseUp")->GetTransform().Forward(), {1, 0, 0}));
}

// Upright, the grounds and a close-up see as far to the sides as at their kept aspects, and a camera that was moved to
// the close-up stays with it when the screen turns.
TEST_F(CameraTest, ATallScreenStandsFartherBackToSeeAsFarToTheSides) {
    Engine::DestroyImmediate(Find("Camera"));
    game.Spawn(R"({tag: MainCamera, position: [0, 13.0815, -13.0815], rotation: [45, 0, 0], Camera: {fieldOfView: 35},
                   CameraController: {keptAspect: 1.2}})");
    const auto closeUp = game.Spawn(R"(
children:
  - {name: Body}
  - {name: CloseUp, position: [0, 0, -2], Camerapoint: {target: Body, keptAspect: 1}})")
                             ->FindChild("CloseUp");
    const auto acrossTheMiddle = [] { return Engine::Distance(GroundAt({0, 0.5f}), GroundAt({1, 0.5f})); };
    Settle();
    const float wide = acrossTheMiddle();

    Engine::Screen::SetSize(720, 1280);
    Settle();
    // The wide screen shows a width that goes with 16 / 9, the upright one that of the kept 1.2,
    // so the ratio is about 0.675.
    EXPECT_NEAR(acrossTheMiddle() / wide, 1.2f / (16.f / 9), 1e-3f);
    EXPECT_TRUE(Near(GroundAt(Centre), {}, 0.01f));
    // Upright the aspect is 9 / 16. To see as much as at aspect 1, the close-up stands 16 / 9
    // times as far from its target, which makes 2 into about 3.56.
    EXPECT_TRUE(Near(closeUp->GetTransform().Position(), {0, 0, -2 * 16.f / 9}, 1e-3f));

    Engine::Screen::SetSize(1280, 720);
    game.RunFrames();
    Controller().MoveToPoint(closeUp->GetTransform(), 0, Engine::Ease::Linear, {});
    // With no flags set the controller does not steer, so the camera can only have followed the
    // close-up when the screen turns.
    Controller().SetFlag({});
    Engine::Screen::SetSize(720, 1280);
    game.RunFrames(1);
    EXPECT_TRUE(Near(Position(), {0, 0, -2 * 16.f / 9}, 1e-3f));
}

TEST(DragThresholdTest, GrowsWithTheScreensDensity) {
    Testing::SmallGame game;
    Engine::Screen::SetDpi(240);
    const auto events = game.Spawn("{PointerEventSystem: {}, EventSystemDragTreshold: {}}");
    // The threshold is already scaled when the spawn returns; no frame is needed.
    EXPECT_EQ(events->GetComponent<Engine::PointerEventSystem>()->pixelDragThreshold, 19);
}

}  // namespace
}  // namespace Nestwell
