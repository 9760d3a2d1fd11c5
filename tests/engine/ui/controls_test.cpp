/*
 * Drives a slider, a scroll view and an input field with simulated presses, moves and keys, then
 * checks their values, callbacks and screen rectangles. The scroll view and input field fixtures
 * build their scene in the constructor, so each of their tests starts with fresh controls.
 */
#include "engine/input/input.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/input_field.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/test_canvas.hpp"
#include "tests/support/test_input.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;
using namespace Testing;

class ControlsTest : public testing::Test, public TestCanvas {};

TEST_F(ControlsTest, ASliderJumpsToAPressAndFollowsItsHandle) {
    Show(R"(
- name: Slider
  rect: {anchor: bottom-left, size: [200, 40]}
  Image: {}
  CanvasGroup: {}
  Slider: {fill: Fill, handle: Knob, maxValue: 10, wholeNumbers: true}
  children:
    - {name: Fill, rect: stretch, Image: {}}
    - {name: Knob, rect: {size: 40}, Image: {}})");
    Slider& slider = Get<Slider>("Slider");
    std::vector<float> told;
    slider.onValueChanged.Add([&told](float value) { told.push_back(value); });

    Tap({103, 20});
    EXPECT_THAT(ScreenRect("Slider/Fill"), ElementsAre(0, 0, 100, 40));
    // The press lands on the knob, 18 right of its centre at 100, and makes nothing jump. The
    // offset is kept, so a pointer at 158 puts the centre at 140, and 140 / 200 * 10 is 7.
    Drag({118, 20}, {158, 300}, 1);
    // Clamped to 10 and told, unlike the tap below, which the group blocks.
    slider.SetValue(99);
    Get<CanvasGroup>("Slider").SetInteractable(false);
    Tap({20, 20});
    EXPECT_THAT(told, ElementsAre(5, 7, 10));
}

class ScrollViewTest : public ControlsTest {
public:
    ScrollViewTest() {
        Show(R"(
- name: View
  rect: {anchor: bottom-left, size: 200}
  Image: {}
  ScrollView: {content: Content, horizontal: false, verticalScrollbar: Bar}
  children: [{name: Content, rect: {anchor: stretch-top, height: 1000}}]
- name: Bar
  rect: {anchor: bottom-left, position: [300, 0], size: [20, 200]}
  Image: {}
  Scrollbar: {handle: Thumb, direction: BottomToTop}
  children: [{name: Thumb, rect: stretch, Image: {}}])");
    }

    // Here y grows as the content moves up, from 0 at the top to 1000 - 200 = 800 at the end.
    Vector2 Scrolled() const { return Get("View/Content").AnchoredPosition(); }
};

TEST_F(ScrollViewTest, FollowsADragAlongItsAxisThenCoastsToRest) {
    Drag({100, 20}, {140, 180});
    const Vector2 released = Scrolled();
    EXPECT_EQ(released.x, 0);
    EXPECT_NEAR(released.y, 150, 20);
    RunSeconds(5);
    const Vector2 rested = Scrolled();
    EXPECT_GT(rested.y, released.y + 100);
    RunFrames(10);
    // The equality is exact: coasting must come to a full stop, not creep on ever more slowly.
    EXPECT_EQ(Scrolled(), rested);
}

TEST_F(ScrollViewTest, ResistsAPullPastItsEndAndSpringsBack) {
    Press({100, 180});
    MoveTo({100, 20}, 10);
    // The pull is 160 long, so without resistance this would be -160.
    EXPECT_THAT(Scrolled().y, testing::AllOf(testing::Lt(-20), testing::Gt(-100)));
    Release();
    RunSeconds(2);
    EXPECT_EQ(Scrolled().y, 0);
}

TEST_F(ScrollViewTest, AgreesWithItsScrollBarAndTheWheel) {
    EXPECT_THAT(ScreenRect("Bar/Thumb"), ElementsAre(300, 160, 20, 40));
    Drag({310, 190}, {310, 110});
    // The thumb is a fifth of the bar, 40 pixels, and can travel 160. Moving it 80 is half of
    // that, and so half of the content's 800.
    EXPECT_NEAR(Scrolled().y, 400, 0.01f);
    MoveTo({100, 100});
    Scroll(-100);
    EXPECT_EQ(Get<ScrollView>("View").VerticalNormalizedPosition(), 0);
    EXPECT_THAT(ScreenRect("Bar/Thumb"), ElementsAre(300, 0, 20, 40));
}

TEST_F(ScrollViewTest, DropsItsDragWhenDisabled) {
    Press({100, 20});
    MoveTo({100, 100}, 5);
    Get<ScrollView>("View").SetEnabled(false);
    // The button stays down throughout, and enabling the view again must not resume the old drag.
    const Vector2 before = Scrolled();
    Get<ScrollView>("View").SetEnabled(true);
    MoveTo({100, 180}, 5);
    EXPECT_EQ(Scrolled(), before);
}

class InputFieldTest : public ControlsTest {
public:
    InputFieldTest() {
        Show(R"(
- name: Field
  rect: {anchor: bottom-left, size: [100, 40]}
  Image: {}
  InputField: {textComponent: Label, placeholder: Hint, characterLimit: 12}
  children:
    - {name: Hint, rect: stretch, Text: {text: Name}}
    - {name: Label, rect: stretch, Text: {alignment: Left}})");
        field = Get<InputField>("Field");
    }

    Handle<InputField> field;
};

TEST_F(InputFieldTest, EditsByCharactersWhileSelected) {
    std::vector<std::string> ended;
    field->onEndEdit.Add([&ended](const std::string& text) { ended.push_back(text); });
    // The field is not selected yet, so this must be lost.
    TypeText("no");
    Tap({50, 20});
    EXPECT_TRUE(Input::IsTextInputActive());
    TypeText("Bär");
    // Backspace takes the whole ä, though it is two bytes long, and leaves "Br" with the caret
    // between; "ea" then makes "Bear".
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::Backspace);
    TypeText("ea");
    EXPECT_FALSE(Get<Text>("Field/Hint").IsEnabled());
    // The tap at the left edge puts the caret before the B, which Delete removes.
    Tap({1, 20});
    PressKey(KeyCode::Delete);
    Tap({500, 500});
    EXPECT_FALSE(Input::IsTextInputActive());

    Tap({99, 20});
    TypeText("s");
    // Escape drops the "s" but still ends the edit, hence the second "ear".
    PressKey(KeyCode::Escape);
    EXPECT_THAT(ended, ElementsAre("ear", "ear"));
}

TEST_F(InputFieldTest, KeepsToItsLimitAndShowsWhatIsAroundTheCaret) {
    Tap({50, 20});
    TypeText("<b>Meer\nschweinchen");
    // The line break is left out and does not count: 3 characters of tag, 4 of "Meer" and 5 more
    // make 12.
    EXPECT_EQ(field->GetText(), "<b>Meerschwe");
    // Read again after Home, so it must refer to the label's live string.
    const std::string& shown = Get<Text>("Field/Label").GetText();
    EXPECT_THAT(shown, testing::AllOf(testing::EndsWith("schwe"), testing::Not(testing::StartsWith("<"))));
    PressKey(KeyCode::Home);
    EXPECT_THAT(shown, testing::StartsWith("<b>M"));
}

}  // namespace
}  // namespace Engine
