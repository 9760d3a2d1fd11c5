/*
 * A button is shown in the middle of a test canvas and worked with simulated pointer input. The
 * listener on it turns input into events, which the fixture collects as words, while tweens and
 * sounds hang on the same listener and are judged by scale, colour or active players. Silencing,
 * pooling and interrupted presses are covered because they change who may still hear an event or
 * where a tween has to start.
 */
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/interface/module.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/media/module.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/test_canvas.hpp"
#include "tests/support/test_input.hpp"
#include "tests/support/test_sound.hpp"

namespace Kavo::UI::Widgets {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Half of 1280 by 720, where a button without a position of its own is found. The other point
// misses it.
const Vector2 Middle{640, 360};
const Vector2 Outside{10, 10};

struct ButtonsTest : testing::Test, TestCanvas {
    ButtonsTest() : TestCanvas({RegisterMedia, RegisterInterface}) {}

    void ShowButton(std::string_view keys = "") {
        Show(fmt::format("- {{name: Button, Image: {{}}, {}}}", keys));
        Listen(At("Button"));
    }

    // Adds one word per event and makes this the listener that the helpers use. Calling it for a
    // second object moves the helpers over, but the first object's events still go to the same
    // list.
    void Listen(SceneObject& object) {
        listener = PointerEventListener::Get(object);
        listener->onPointerEnter.Add([this] { events.push_back("enter"); });
        listener->onPointerExit.Add([this] { events.push_back("exit"); });
        listener->onPointerDown.Add([this] { events.push_back("down"); });
        listener->onPointerUp.Add([this] { events.push_back("up"); });
        // Records the name of the object it is handed instead of a fixed word, so the argument is
        // checked as well.
        listener->onPointerClick.Add([this](Handle<SceneObject> clicked) { events.push_back(clicked->Name()); });
        listener->onPointerPress.Add([this](auto, bool is) { events.push_back(is ? "pressed" : "released"); });
        listener->onSelect.Add([this](auto, bool is) { events.push_back(is ? "selected" : "deselected"); });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    float Scale() const { return listener->GetTransform().LocalScale().x; }

    Handle<PointerEventListener> listener;
    std::vector<std::string> events;
};

// Selection comes before the press, and the click after the release. Leaving the button does not
// deselect it; that takes the tap elsewhere.
TEST_F(ButtonsTest, ATapRaisesItsEventsInOrder) {
    ShowButton();
    MoveTo(Middle);
    Tap(Middle);
    MoveTo(Outside);
    Tap(Outside);
    EXPECT_THAT(events,
                ElementsAre("enter", "selected", "down", "pressed", "up", "released", "Button", "exit", "deselected"));
}

TEST_F(ButtonsTest, AnotherButtonClicksButDoesNotPress) {
    ShowButton();
    MoveTo(Middle);
    PressKey(KeyCode::Mouse1);
    EXPECT_THAT(events, testing::Contains("Button"));
    // Checks all entries, as the button still reports other events such as the pointer entering.
    EXPECT_THAT(events, testing::Each(testing::Not(testing::AnyOf("down", "up", "pressed", "released"))));
}

// The button's own group asks to ignore its parents, yet the outer group must silence it all the
// same.
TEST_F(ButtonsTest, ItsOwnFlagAndEveryGroupAboveItCanSilenceIt) {
    Show(R"(- name: Outer
  CanvasGroup: {}
  children: [{name: Button, Image: {}, CanvasGroup: {ignoreParentGroups: true}}])");
    Listen(At("Outer/Button"));
    // Set on the root, but it reaches the listener two levels below. The listener's own flag is
    // then turned on again, so the second tap is stopped by the outer group alone.
    Extensions::SceneObjectExtension::SetInteractable(*root, false);
    Tap(Middle);
    listener->SetInteractable(true);
    Get<CanvasGroup>("Outer").SetInteractable(false);
    Tap(Middle);
    // A click made by code obeys the same rule as one made by the pointer.
    listener->Click();
    EXPECT_THAT(events, IsEmpty());

    Get<CanvasGroup>("Outer").SetInteractable(true);
    listener->Click();
    EXPECT_THAT(events, ElementsAre("Button"));
}

// The handler gives the button back in the middle of its own click, while its scale is still
// halfway. What comes out of the pool again must have its resting scale and none of the test's
// listeners, but must still respond to a press.
TEST_F(ButtonsTest, AHandlerMayPoolItsButtonWhichThenHasOnlyItsTweenLeft) {
    ShowButton("TweenButtonScale: {scale: 2}");
    const auto button = Pooling::SceneObjectPool::Instantiate(At("Button"), root);
    Listen(*button);
    listener->onPointerClick.Add([button] { Pooling::SceneObjectPool::ReturnToPool(button); });
    Press(Middle);
    RunSeconds(0.5f);
    Release();
    // The click is the last event, and taking the list here leaves it empty for the check after
    // reuse.
    EXPECT_EQ(TakeEvents().back(), "Button");

    ASSERT_EQ(Pooling::SceneObjectPool::Instantiate(At("Button"), root), button);
    EXPECT_EQ(Scale(), 1);
    RunFrames();
    Press(Middle);
    RunSeconds(1.1f);
    EXPECT_EQ(Scale(), 2);
    EXPECT_THAT(events, IsEmpty());
    // The one remaining listener is the tween's own. Clearing that too would leave a reused button
    // that no longer grows.
    EXPECT_EQ(listener->onPointerDown.Snapshot().list->size(), 1);
}

// Pressing goes from 2 to 1 in a second. Half a second after the release the scale is back at 1.5,
// and a quarter of a second into the second press it is 1.25. Starting again from 2 would give
// about 1.75.
TEST_F(ButtonsTest, ASecondPressGoesOnFromThePointReached) {
    ShowButton("scale: 2, TweenButtonScale: {scale: 1}");
    Press(Middle);
    RunFrames(59);
    EXPECT_NEAR(Scale(), 1, 0.02f);
    Release();
    RunFrames(29);
    Press(Middle);
    RunFrames(14);
    EXPECT_NEAR(Scale(), 1.25f, 0.02f);

    // Switching the button off puts it straight back to its resting scale, and the frames after it
    // show that no tween goes on.
    At("Button").SetActive(false);
    RunFrames(5);
    EXPECT_EQ(Scale(), 2);
}

TEST_F(ButtonsTest, ANewRestColourSurvivesTheNextHover) {
    ShowButton("TweenButtonColor: {trigger: PointerEnter, color: [0, 0, 0], time: 0.1}");
    Image& image = Get<Image>("Button");
    // The resting colour changes between the two hovers. Had the tween kept the first one it saw,
    // the second round would end in red instead of green.
    for (const Color rest : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}}) {
        image.SetColor(rest);
        MoveTo(Middle);
        RunSeconds(0.2f);
        EXPECT_EQ(image.GetColor(), (Color{0, 0, 0, 1}));
        MoveTo(Outside);
        RunSeconds(0.2f);
        EXPECT_EQ(image.GetColor(), rest);
    }
}

TEST_F(ButtonsTest, TheSoundComesWithTheRelease) {
    AddFile("click.wav", Tone(1));
    ShowButton("ButtonSound: {sound: {audioClips: click.wav}}");
    Press(Middle);
    // Still silent while held down, so the one player found below was started by the release.
    EXPECT_EQ(ActivePlayers().size(), 0);
    Release();
    EXPECT_EQ(ActivePlayers().size(), 1);
}

}  // namespace
}  // namespace Kavo::UI::Widgets
