/*
 * Posts mouse, finger and acceleration events to a test application and checks how the polling
 * helpers and the input module present them. Mouse buttons appear as fingers, with the left one as
 * finger 0 and the right one as finger 1. Phases depend on the frame, so stepping between checks
 * matters.
 */
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "framework/media/input/advanced_input_module.hpp"
#include "framework/media/input/input_helper.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_application.hpp"
#include "tests/support/test_input.hpp"

namespace Kavo::Input {
namespace {

using namespace Engine::InputEvents;
using namespace InputHelper;
using namespace Testing;
using Engine::KeyCode;
using Engine::Vector2;
using Engine::Vector3;
using testing::ElementsAre;
using enum Engine::TouchPhase;

TEST(InputHelperTest, TheLeftButtonIsFingerZero) {
    TestApplication app;
    app.Spawn("{tag: MainCamera, Camera: {}}");
    MoveTo({5, 5});
    // A moving mouse without a button is no input: the position stays zero although the pointer is
    // at (5, 5).
    EXPECT_EQ(GetInputScreenPosition(), Vector3());
    EXPECT_THAT(TouchPositions(), ElementsAre(Vector3()));
    EXPECT_THAT(FingerIds(), ElementsAre());

    Press({600, 360});
    EXPECT_EQ(std::tuple(TouchCount(), GetTouch(0).phase, GetTouchPhase(0)), std::tuple(1, Began, Began));
    MoveTo({640, 360});
    EXPECT_EQ(GetTouch(0).phase, Moved);
    EXPECT_EQ(GetTouch(0).deltaPosition, Vector2(40, 0));
    // The pointer is at the centre of the view, and (0, 3, 4) is sqrt(9 + 16) = 5 from the camera,
    // so the result lies 5 straight ahead.
    EXPECT_TRUE(Near(GetInputWorldPosition({0, 3, 4}), {0, 0, 5}));
    app.RunFrames();
    // For a held mouse that does not move, the two calls differ: GetTouch says Stationary,
    // GetTouchPhase still says Moved.
    EXPECT_EQ(std::pair(GetTouch(0).phase, GetTouchPhase(0)), std::pair(Stationary, Moved));

    Release();
    EXPECT_FALSE(IsInputAvailable());
    EXPECT_EQ(Touches().at(0).phase, Ended);
}

TEST(InputHelperTest, WithOnlyTheRightButtonDownTouchZeroHasEnded) {
    TestApplication app;
    PostAndStep({MouseMoved{{7, 8}}, KeyDown{KeyCode::Mouse1}});
    EXPECT_EQ(TouchCount(), 1);
    // GetTouch looks up a finger id, not a list index. Finger 0 is not down, so it reads as Ended,
    // while the list's first element is finger 1.
    EXPECT_EQ(GetTouch(0).phase, Ended);
    EXPECT_EQ(Touches().at(0).fingerId, 1);

    PostAndStep({KeyDown{KeyCode::Mouse0}});
    EXPECT_EQ(Touches().size(), 2u);
    EXPECT_THAT(FingerIds(), ElementsAre(0));
    EXPECT_EQ(GetTouchLocation(1), Vector2(7, 8));
}

TEST(InputHelperTest, RealFingersGoByTheirIds) {
    TestApplication app({}, {.isMobile = true});
    Engine::Input::SetTouchSupported(true);
    PostAndStep({Finger{3, Began, {1, 2}}, Finger{5, Began, {30, 40}}, Accelerated{{1, 2, 3}}});
    EXPECT_EQ(TouchCount(), 2);
    EXPECT_THAT(FingerIds(), ElementsAre(3, 5));
    EXPECT_EQ(GetInputScreenPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(GetTouchLocation(5), Vector2(30, 40));
    // An id that no finger has yields a zero position and Ended instead of failing.
    EXPECT_EQ(std::pair(GetTouchLocation(4), GetTouchPhase(4)), std::pair(Vector2(), Ended));
    // The axes are turned by a quarter: x becomes -y, y becomes x, and z is kept.
    EXPECT_EQ(Acceleration(), Vector3(-2, 1, 3));
}

struct DerivedModule : AdvancedInputModule {};

TEST(AdvancedInputModuleTest, IsCurrentOnlyAsItsExactTypeAndSharesThePrimaryPointer) {
    TestApplication app;
    EXPECT_FALSE(AdvancedInputModule::PrimaryPointer());
    Engine::Screen::SetDpi(420);
    const auto events = Engine::SceneObject::Create("Events");
    EXPECT_EQ(events->AddComponent<AdvancedEventSystem>()->pixelDragThreshold, 34);
    const auto derived = events->AddComponent<DerivedModule>();
    const auto module = events->AddComponent<AdvancedInputModule>();
    // The enabled derived module is not accepted as the current one, and it also keeps the exact
    // type from taking over until it is disabled.
    EXPECT_FALSE(AdvancedInputModule::Current());
    derived->SetEnabled(false);
    EXPECT_EQ(AdvancedInputModule::Current(), module);

    MoveTo({10, 20});
    EXPECT_EQ(AdvancedInputModule::PrimaryPointer()->position, Vector2(10, 20));
    EXPECT_FALSE(module->GetLastPointerEventDataPublic(0));
    PostAndStep({Finger{0, Began, {300, 200}}});
    EXPECT_EQ(AdvancedInputModule::PrimaryPointer()->position, Vector2(300, 200));
}

}  // namespace
}  // namespace Kavo::Input
