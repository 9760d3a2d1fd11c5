/*
 * Posts input events and checks what the game reads in the frames that follow. Events wait in a
 * queue, and a frame takes as many as it can show without hiding a change. A press and release, or
 * two phases of one touch, are therefore spread over several frames. Most tests post a batch, step
 * one frame, read the state and then run further frames to see the rest arrive.
 */
#include "engine/input/input.hpp"

#include "engine/input/screen.hpp"
#include "tests/support/test_application.hpp"
#include "tests/support/test_input.hpp"

namespace Engine {
namespace {

using namespace InputEvents;
using Testing::PostAndStep;
using enum TouchPhase;

struct InputTest : testing::Test {
    Testing::TestApplication app;
};

TEST_F(InputTest, AKeyIsDownForAFrameAndHeldThroughItsRepeats) {
    PostAndStep({KeyDown{KeyCode::Escape}});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape) && Input::GetButtonDown("Cancel") && Input::AnyKeyDown());
    PostAndStep({KeyDown{KeyCode::Escape}});
    // A second KeyDown without a KeyUp is a repeat: it is a key stroke again, but not a new press.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey("escape"));
    EXPECT_EQ(Input::KeyStrokes().size(), 1u);
    PostAndStep({KeyUp{KeyCode::Escape}});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape) && Input::GetButtonUp("Cancel"));
    // Unknown button names and a negative mouse button read as not pressed.
    EXPECT_FALSE(Input::AnyKey() || Input::GetButtonUp("No such button") || Input::GetMouseButton(-1));
}

TEST_F(InputTest, KeysAreFoundByLabelOrIdentifier) {
    // Names match as a whole, so "escapee" does not find Escape, and an unknown or empty name
    // gives None.
    const std::pair<const char*, KeyCode> cases[] = {
        {"a", KeyCode::A},          {"7", KeyCode::Alpha7},       {"[3]", KeyCode::Keypad3},
        {"up", KeyCode::UpArrow},   {"PageUp", KeyCode::PageUp},  {"left ctrl", KeyCode::LeftControl},
        {"f12", KeyCode::F12},      {"mouse 4", KeyCode::Mouse4}, {"left shift", KeyCode::LeftShift},
        {"\\", KeyCode::Backslash}, {"", KeyCode::None},          {"escapee", KeyCode::None}};
    for (const auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
}

TEST_F(InputTest, AClickInsideOneFrameIsSeenWhereItHappened) {
    PostAndStep({MouseMoved{{10, 10}}, KeyDown{KeyCode::Mouse0}, MouseMoved{{12, 10}}, KeyUp{KeyCode::Mouse0},
                 MouseMoved{{500, 10}}});
    EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButton(0));
    // The move to 12 comes after the press, so it waits for the next frame, as does the release.
    // The last move waits for the third frame, where the delta is 500 - 12 = 488.
    EXPECT_EQ(Input::MousePosition().x, 10);
    app.RunFrames();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition().x, 12);
    app.RunFrames();
    EXPECT_EQ(Input::MouseDelta().x, 488);
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndCountQuickTaps) {
    // One finger ends and begins again within a batch, yet each phase gets a frame of its own. The
    // fourth frame has no event left, so the touch is stationary.
    PostAndStep({Finger{3, Began, {10, 10}}, Finger{3, Ended, {10, 10}}, Finger{3, Began, {12, 10}}});
    std::vector<TouchPhase> phases{Input::GetTouch(0).phase};
    for (int i = 0; i < 3; ++i) {
        app.RunFrames();
        phases.push_back(Input::GetTouch(0).phase);
    }
    EXPECT_THAT(phases, testing::ElementsAre(Began, Ended, Began, Stationary));
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);

    PostAndStep({Finger{3, Moved, {15, 10}}, Finger{3, Moved, {20, 14}}});
    EXPECT_EQ(Input::GetTouch(0).phase, Moved);
    // Both moves fall into one frame and add up: from (12, 10) to (20, 14).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 4));

    Input::SetMultiTouchEnabled(false);
    PostAndStep({Finger{4, Began, {90, 90}}, Finger{4, Moved, {95, 90}}});
    // The finger already down stays, and the second one is ignored.
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, LosingFocusLeavesNothingHeld) {
    // The press and the touch are still shown for one frame, and the loss of focus ends them in
    // the next.
    PostAndStep({KeyDown{KeyCode::LeftAlt}, Finger{0, Began, {}}, FocusLost{}});
    app.RunFrames();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftAlt));
    EXPECT_EQ(Input::GetTouch(0).phase, Canceled);
    app.RunFrames();
    EXPECT_FALSE(Input::AnyKey() || Input::TouchCount() > 0);
}

TEST_F(InputTest, TypingKeepsItsOrderWithinAFrame) {
    PostAndStep({TextTyped{"Zoë"}, KeyDown{KeyCode::Backspace}, KeyUp{KeyCode::Backspace}, TextTyped{"e"},
                 KeyDown{KeyCode::Return}});
    // Backspace and Return join the typed text as characters, so a text field can apply them in
    // order.
    EXPECT_EQ(Input::InputString(), "Zoë\be\n");
    app.RunFrames();
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, AxesRampSnapOnReversalAndReset) {
    Input::Post(KeyDown{KeyCode::D});
    app.RunFrames(10);
    // The axis climbs by 0.05 a frame, so ten frames give 0.5.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    PostAndStep({KeyUp{KeyCode::D}, KeyDown{KeyCode::LeftArrow}, WheelTurned{{0, 2}}});
    // The opposite key makes the axis jump to zero before it moves one step, where a plain ramp
    // would give 0.45.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    Input::ResetAxes();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    // The left arrow was not released, but the reset makes it read as not held.
    EXPECT_FALSE(Input::GetButton("Horizontal"));
}

TEST_F(InputTest, TheScreenAlwaysHasASizeAndADensity) {
    Screen::SetDpi(0);
    Screen::SetSize(0, -4);
    EXPECT_GT(Screen::Dpi(), 0);
    // Sizes below one are raised to one, for each side separately.
    EXPECT_EQ(Screen::Size(), Vector2(1));
}

}  // namespace
}  // namespace Engine
