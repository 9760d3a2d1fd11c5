/*
 * Checks layout and scrolling widgets by showing small markup scenes and comparing the resulting
 * rectangles. The first tests compute sizes and positions from fields, the later ones drag with
 * simulated input and look at which content moved. ScrollSnapTest builds on the same fixture and
 * adds a paged view whose snap events are collected in snapped. Layout and glides need frames to
 * pass, so changes made after Show are followed by RunFrames or RunSeconds before the result is
 * read.
 */
#include "engine/input/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/interface/module.hpp"
#include "framework/interface/widgets/scrolling.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_canvas.hpp"
#include "tests/support/test_input.hpp"

namespace Kavo::UI::Widgets {
namespace {

using Engine::ScrollView;
using Engine::Vector2;

class WidgetLayoutsTest : public testing::Test, public Testing::TestCanvas {
public:
    WidgetLayoutsTest() : TestCanvas({RegisterInterface}) {}
};

TEST_F(WidgetLayoutsTest, ARadialLayoutSpreadsItsActiveChildrenClockwise) {
    // B is the second of two active children, and the values fit a step of the angle range divided
    // by two, clockwise from the top. A full circle gives 180 degrees, hence (0, -10); a range of
    // 180 gives 90, hence (1, 0). Starting at 90 puts B at 270 degrees, on the left, with half the
    // width of 200 as its radius.
    const std::pair<std::string, Vector2> cases[] = {
        {"radius: 10", {0, -10}},
        {"angleRange: [90, 270]", {1, 0}},
        {"envelopeInParent: true, startAngle: 90", {-100, 0}},
    };
    for (const auto& [fields, second] : cases) {
        Show(R"(
- name: Ring
  rect: {size: [200, 80]}
  children: [{name: A, rect: {}}, {name: Off, rect: {}, active: false}, {name: B, rect: top-left}]
  RadialLayout: {)" +
             fields + "}");
        // LocalPosition is measured from the parent's pivot, so B's top-left anchor does not shift
        // the expected value.
        EXPECT_TRUE(Near(Vector2(Get("Ring/B").LocalPosition()), second)) << fields;
        EXPECT_EQ(Get("Ring/Off").AnchoredPosition(), Vector2());
    }
}

TEST_F(WidgetLayoutsTest, ADynamicGridSharesOutItsOwnSize) {
    // Padding and spacing take 30 off an axis here, and the rest is split by three: (320 - 30) / 3
    // for the width, (90 - 30) / 3 = 20 for the height. The aspect ratio multiplies the known side
    // to get the other: 96.67 * 0.3 = 29, and 20 * 2 = 40. A side that nothing determines stays at
    // 100.
    const std::pair<std::string, Vector2> cases[] = {
        {"FixedColumnCount", {290.0f / 3, 100}},
        {"FixedColumnCount, keepAspectRatio: true, aspectRatio: 0.3", {290.0f / 3, 29}},
        {"FixedRowCount, keepAspectRatio: true, aspectRatio: 2", {40, 20}},
        {"Flexible, keepAspectRatio: true", {100, 100}},
    };
    for (const auto& [fields, cell] : cases) {
        Show(R"(
- name: Grid
  rect: {size: [320, 90]}
  children: [{name: A, rect: {}}]
  DynamicGridLayoutGroup: {padding: 10, spacing: 10, constraintCount: 3, constraint: )" +
             fields + "}");
        EXPECT_TRUE(Near(Get("Grid/A").Size(), cell)) << fields;
    }
}

TEST_F(WidgetLayoutsTest, APaddedFitterFollowsTheRectangleThatItsElementCopies) {
    Show(R"(
- {name: Model, rect: {size: [70, 30]}}
- name: Copy
  ParentLayoutElement: {target: Model, screenWidth: true, preferredHeight: 5}
  AdvancedContentSizeFitter: {horizontalFit: PreferredSize, verticalFit: PreferredSize, padding: [10, 1]})");
    // The padding counts on both sides: 70 + 2 * 10 = 90 wide, and 5 + 2 * 1 = 7 high. Only the
    // model's width is copied, since its height of 30 does not appear.
    EXPECT_EQ(Get("Copy").Size(), Vector2(90, 7));
    Get("Model").SetSizeDelta({20, 20});
    RunFrames();
    EXPECT_EQ(Get("Copy").Size(), Vector2(40, 7));
}

TEST_F(WidgetLayoutsTest, TheSafeAreaIsAppliedOnlyWhenTheScreenChanges) {
    Show("- {name: Area, FixCanvasBoundsForIOS: {}}");
    EXPECT_EQ(Get("Area").AnchorMax(), Vector2(1));
    // Puts in a value that the component would not choose, so that a renewed application shows up
    // as a change back to 1.
    Get("Area").SetAnchorMax({0.5f, 0.5f});
    RunFrames();
    EXPECT_EQ(Get("Area").AnchorMax(), Vector2(0.5f));
    Engine::Screen::SetSize(800, 600);
    RunFrames();
    EXPECT_EQ(Get("Area").AnchorMax(), Vector2(1));
}

TEST_F(WidgetLayoutsTest, ANestedViewHandsOverDragsAlongItsLockedDirection) {
    struct Case {
        Vector2 to;
        bool outerMoves;
    };
    // From (150, 100) the first drag goes 100 across and 30 up, so the outer horizontal view takes
    // it. The second goes 30 across and 100 up and stays with the inner list. The third is an
    // exact tie of 100 each way, which the inner view keeps.
    for (const auto& [to, outerMoves] : {Case{{50, 130}, true}, {{120, 200}, false}, {{50, 200}, false}}) {
        Show(R"(
- name: Outer
  rect: {anchor: bottom-left, size: 200}
  ScrollView: {content: Pages, vertical: false}
  children:
    - name: Pages
      rect: {anchor: stretch-left, width: 900}
      InvisibleGraphics: {}
      ScrollRectNested: {content: List, horizontal: false}
      children: [{name: List, rect: {anchor: stretch-top, height: 900}}])");
        Testing::Drag({150, 100}, to, 5);
        EXPECT_EQ(Get("Outer/Pages").AnchoredPosition() != Vector2(), outerMoves);
        EXPECT_EQ(Get("Outer/Pages/List").AnchoredPosition() != Vector2(), !outerMoves);
        // InvisibleGraphics gives the pages something for the pointer to hit, yet it must add
        // nothing to what the canvas draws.
        EXPECT_THAT(root->GetComponent<Engine::Canvas>()->Batches(), testing::IsEmpty());
    }
}

class ScrollSnapTest : public WidgetLayoutsTest {
public:
    // The lockedAxis argument is the name of a ScrollView field that is set to false, so
    // "vertical" leaves a view that scrolls sideways. The group must line the pages up along the
    // axis that stays free.
    void ShowPages(const std::string& group, const std::string& anchor, const std::string& lockedAxis) {
        Show(fmt::format(R"(
- name: View
  rect: {{anchor: bottom-left, size: 100}}
  Image: {{}}
  ScrollView: {{content: Pages, {}: false}}
  ScrollSnap: {{}}
  children:
    - name: Pages
      rect: {}
      {}: {{}}
      ContentSizeFitter: {{horizontalFit: MinSize, verticalFit: MinSize}}
      children: [{{name: A, rect: {{}}}}, {{name: B, rect: {{}}}}, {{name: C, rect: {{}}}}, {{name: D, rect: {{}}}}])",
                         lockedAxis, anchor, group));
        Get<Components::ScrollSnap>("View").OnSnapped.Add(
            [&snapped = snapped](Engine::Handle<Engine::Transform> page) { snapped.push_back(page->Name()); });
    }

    std::vector<std::string> snapped;
};

TEST_F(ScrollSnapTest, GlidesToTheNearestPageAndAnEarlierGlideGivesWay) {
    ShowPages("HorizontalLayoutGroup", "left", "vertical");
    // Pulls the content 90 to the left. With pages 100 wide, B is then 10 away from its resting
    // place and A is 90 away, so the view settles on B.
    Testing::Drag({95, 50}, {5, 50});
    RunSeconds(1);
    EXPECT_EQ(ScreenRect("View/Pages/B"), ScreenRect("View"));

    const std::vector<Engine::Handle<Engine::RectTransform>> ends{Get("View/Pages/A"), Get("View/Pages/D")};
    Get<Components::ScrollSnap>("View").Snap(ends, ends[0]);
    // Called before a frame has passed, so the glide to A is replaced before it can arrive. That
    // is why snapped holds no "A".
    Get<Components::ScrollSnap>("View").Snap(ends, ends[1]);
    RunSeconds(1);
    // Four pages of 100 in a view of 100 leave 300 to scroll, and D begins at 300, which is the
    // normalized position 1.
    EXPECT_EQ(Get<ScrollView>("View").HorizontalNormalizedPosition(), 1);
    EXPECT_THAT(snapped, testing::ElementsAre("B", "D"));
}

TEST_F(ScrollSnapTest, AColumnAlsoEndsOnTheNearestPage) {
    ShowPages("VerticalLayoutGroup", "top", "horizontal");
    // The column hangs from the top, so an upward drag of 90 brings the second page into view.
    Testing::Drag({50, 5}, {50, 95});
    RunSeconds(1);
    EXPECT_EQ(ScreenRect("View/Pages/B"), ScreenRect("View"));
}

}  // namespace
}  // namespace Kavo::UI::Widgets
