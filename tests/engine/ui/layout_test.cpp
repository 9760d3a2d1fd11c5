/*
 * Checks that layout groups, size fitters and the components that answer an upright screen put
 * their rectangles where plain arithmetic says. A test shows a scene, changes a size, a text, a
 * child or the shape of the screen, runs frames and then compares sizes or screen rectangles,
 * which are measured from the bottom left. Frames have to run between a change and its check,
 * because layout settles within a frame. The ScreenFit tests make their own canvas, and most of
 * them turn the screen back to see the first layout return.
 */
#include "engine/input/screen.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/test_canvas.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;

class LayoutTest : public testing::Test, public Testing::TestCanvas {};

TEST_F(LayoutTest, ARowClosesUpWhenItsChildrenChange) {
    Show(R"(
- name: Row
  rect: {anchor: bottom-left, size: [400, 100]}
  HorizontalLayoutGroup: {spacing: 10, padding: [20, 0, 0, 0], childAlignment: Center}
  children:
    - {name: A, rect: {size: [100, 40]}}
    - {name: B, rect: {size: [50, 60]}}
    - {name: Free, rect: {anchor: bottom-left, size: 5}, LayoutElement: {ignoreLayout: true}})");
    // The padding leaves 380 of the 400. A, the gap and B take 160, so the row starts at 20 + (380
    // - 160) / 2 = 130.
    EXPECT_THAT(ScreenRect("Row/A"), ElementsAre(130, 30, 100, 40));
    EXPECT_THAT(ScreenRect("Row/B"), ElementsAre(240, 20, 50, 60));
    // An ignored child keeps its own anchor and takes neither room nor spacing in the row.
    EXPECT_THAT(ScreenRect("Row/Free"), ElementsAre(0, 0, 5, 5));

    At("Row/B").SetSiblingIndex(0);
    RunFrames();
    EXPECT_EQ(ScreenRect("Row/B")[0], 130);
    At("Row/B").SetActive(false);
    RunFrames();
    // With B inactive its spacing goes too: 20 + (380 - 100) / 2 = 160.
    EXPECT_EQ(ScreenRect("Row/A")[0], 160);
    Get("Row/A").SetSizeDelta({200, 40});
    RunFrames();
    EXPECT_EQ(ScreenRect("Row/A")[0], 110);
}

TEST_F(LayoutTest, SharesOutMinimumThenPreferredThenFlexibleSizes) {
    Show(R"(
- name: Row
  HorizontalLayoutGroup: {controlWidth: true}
  children:
    - {name: A, LayoutElement: {minWidth: 20, preferredWidth: 100, flexibleWidth: 1}}
    - {name: B, LayoutElement: {minWidth: 40, preferredWidth: 60, flexibleWidth: 3}})");
    // At 10 the row is below the minimum sum of 60, so both keep their minimum and overflow. At
    // 110 the 50 to spare is half of what the preferred sizes ask beyond the minimum, so each gets
    // half its wish: 20 + 40 and 40 + 10. At 200 the last 40 is shared 1 to 3.
    for (const auto [row, a, b] : {std::array{10, 20, 40}, {110, 60, 50}, {200, 110, 90}}) {
        Get("Row").SetSize(Horizontal, row);
        RunFrames();
        EXPECT_FLOAT_EQ(Get("Row/A").Size().x, a) << row;
        EXPECT_FLOAT_EQ(Get("Row/B").Size().x, b) << row;
    }
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedTextInTheSameFrame) {
    Show(R"(
- name: Column
  rect: {anchor: top-left, width: 200}
  VerticalLayoutGroup: {controlWidth: true, controlHeight: true, padding: 10}
  ContentSizeFitter: {verticalFit: PreferredSize}
  children:
    - {name: Label, Text: {text: Hay, fontSize: 20}}
    - {name: Line, LayoutElement: {preferredHeight: 4}})");
    const float oneLine = Get("Column/Label").Size().y;
    // The 24 is the padding of 10 above and below plus the 4 of Line.
    EXPECT_EQ(Get("Column").Size().y, oneLine + 24);

    Get<Text>("Column/Label").SetText("Hay and water for the pony");
    RunFrames();
    // The text wraps in the 180 that the padding leaves, so the width has to be settled before the
    // height is asked for.
    EXPECT_NEAR(Get("Column").Size().y, 2 * oneLine + 24, 1);
    EXPECT_EQ(ScreenRect("Column/Line")[1], ScreenRect("Column")[1] + 10);
}

// Within its parent's margin, at its own scale, and growing only upwards from its pivot.
TEST_F(LayoutTest, AFittedLineTakesAnotherRatherThanRunPastItsParent) {
    Show(R"(
- name: Parent
  rect: {anchor: bottom-left, size: [300, 400]}
  children:
    - name: Pill
      rect: {anchor: bottom, pivot: [0.5, 0]}
      HorizontalLayoutGroup: {controlWidth: true, controlHeight: true, padding: 10}
      ContentSizeFitter: {horizontalFit: PreferredSize, verticalFit: PreferredSize, withinParent: 20}
      children:
        - {name: Label, Text: {text: Hay, fontSize: 20}})");
    const std::array<int, 4> oneWord = ScreenRect("Parent/Pill");
    EXPECT_LT(oneWord[2], 100);
    const int oneLine = oneWord[3];

    Get<Text>("Parent/Pill/Label").SetText("Hay and water for the pony and the goat");
    RunFrames();
    // Keeping 20 clear on both sides of a parent 300 wide leaves 260. The greater height shows
    // that the text wrapped and was not cut off.
    EXPECT_THAT(ScreenRect("Parent/Pill"), ElementsAre(20, 0, 260, testing::Gt(oneLine + 10)));

    At("Parent/Pill").GetTransform().SetLocalScale(Vector3(2));
    Get<Text>("Parent/Pill/Label").SetText("Hay and water for the pony");
    RunFrames();
    // The size is in the pill's own units: at scale 2, 130 covers the same 260 of the parent.
    EXPECT_EQ(Get("Parent/Pill").Size().x, 130);
    EXPECT_EQ(ScreenRect("Parent/Pill")[1], 0);
}

TEST_F(LayoutTest, SettlesALayoutThatAnotherResizesFromAfar) {
    Show(R"(
- name: Outer
  rect: {anchor: bottom-left, size: [300, 100]}
  HorizontalLayoutGroup: {controlWidth: true, expandWidth: true}
  children:
    - name: Plain
      rect: {}
      children:
        - name: Inner
          rect: stretch
          HorizontalLayoutGroup: {childAlignment: Right}
          children: [{name: Dot, rect: {size: 10}}])");
    // Plain has no layout group, so Inner is resized by its stretched anchors and not by a parent
    // group. Its dot must still move to 500 - 10 = 490; a stale layout would leave it at 290.
    Get("Outer").SetSize(Horizontal, 500);
    RunFrames();
    EXPECT_EQ(ScreenRect("Outer/Plain/Inner/Dot")[0], 490);
}

TEST_F(LayoutTest, AGridWrapsByItsConstraint) {
    // Three cells and two gaps take exactly 320, so a flexible grid starts its second row with D.
    // Either fixed count makes two by two here, with D in the second column. The second row lies
    // at 200 - 2 * 40 = 120.
    const std::pair<std::string, std::array<int, 2>> cases[] = {
        {"Flexible", {0, 120}}, {"FixedColumnCount", {110, 120}}, {"FixedRowCount", {110, 120}}};
    for (const auto& [constraint, last] : cases) {
        // The scene goes through fmt, so its own braces are doubled.
        Show(fmt::format(R"(
- name: Grid
  rect: {{anchor: bottom-left, size: [320, 200]}}
  GridLayoutGroup: {{cellSize: [100, 40], spacing: [10, 0], constraint: {}}}
  children: [{{name: A, rect: {{}}}}, {{name: B, rect: {{}}}}, {{name: C, rect: {{}}}}, {{name: D, rect: {{}}}}])",
                         constraint));
        EXPECT_THAT(ScreenRect("Grid/D"), ElementsAre(last[0], last[1], 100, 40)) << constraint;
    }
}

// Counts layout passes, one for each axis, and otherwise lays out as its base does.
class CountingGroup : public VerticalLayoutGroup {
public:
    void SetLayout(LayoutAxis axis) override {
        ++passes;
        VerticalLayoutGroup::SetLayout(axis);
    }

    int passes = 0;
};

TEST_F(LayoutTest, RebuildsNothingWhileNothingChanges) {
    Show("- {name: Column, ContentSizeFitter: {verticalFit: MinSize}, children: [{name: A, Text: {text: Hay}}]}");
    const Handle<CountingGroup> group = At("Column").AddComponent<CountingGroup>();
    RunFrames();
    // Adding the group causes a layout of its own, so counting starts after that has settled.
    group->passes = 0;
    // Neither a position nor a colour can alter a size, so no layout may follow from them.
    Get("Column").SetAnchoredPosition({5, 5});
    Get<Text>("Column/A").SetColor(Color::Red);
    RunFrames(3);
    EXPECT_EQ(group->passes, 0);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A panel 1000 wide on a screen of 1280 by 720, and then of 720 by 1280. Each turn shows in the frame that it happens:
// the parts follow the shape of the screen before that frame is laid out.
TEST(ScreenFit, APanelShrinksIntoAnUprightScreenAndMovesAsItSays) {
    Testing::TestCanvas app;
    app.Show(R"(
- name: Fit
  rect: stretch
  ShrinkToFit: {content: Panel, margin: 10}
  children:
    - {name: Panel, rect: {position: [0, 50], size: [1000, 400]}, scale: 0.5}
- name: Bar
  rect: {anchor: bottom, size: [300, 100]}
  UprightRect: {anchor: [0.5, 1], pivot: [0.5, 1], position: [0, -20], scale: 2}
- name: Strip
  rect: {anchor: stretch-top, margin: [10, 0], height: 50}
  UprightRect: {margin: [20, 30, 40, 0], position: [0, -5]}
)");
    EXPECT_FLOAT_EQ(app.Get("Fit").LocalScale().x, 1);
    EXPECT_EQ(app.ScreenRect("Bar"), (std::array{490, 0, 300, 100}));
    EXPECT_EQ(app.ScreenRect("Strip"), (std::array{10, 670, 1260, 50}));

    Screen::SetSize(720, 1280);
    app.RunFrames(1);
    // Of 720, two margins leave 700 for a panel of 1000. The panel's own scale is left out of the
    // sum: at 0.5 it would seem to fit already. The fit never enlarges, which is why the wide
    // screen gives 1.
    EXPECT_FLOAT_EQ(app.Get("Fit").LocalScale().x, 350.0f / 500);
    EXPECT_FLOAT_EQ(app.Get("Fit/Panel").LocalScale().x, 0.5f);
    // The size of 300 by 100 is not overridden, so it stays and is doubled by the scale: (720 -
    // 600) / 2 = 60, and 1280 - 20 - 200 = 1060.
    EXPECT_EQ(app.ScreenRect("Bar"), (std::array{60, 1060, 600, 200}));
    // Margins run left, top, right, bottom, and the position is added afterwards: 1280 - 30 - 50 -
    // 5 = 1195, and the width is 720 - 20 - 40 = 660.
    EXPECT_EQ(app.ScreenRect("Strip"), (std::array{20, 1195, 660, 50}));

    Screen::SetSize(1280, 720);
    app.RunFrames(1);
    EXPECT_FLOAT_EQ(app.Get("Fit").LocalScale().x, 1);
    EXPECT_EQ(app.ScreenRect("Bar"), (std::array{490, 0, 300, 100}));
    EXPECT_EQ(app.ScreenRect("Strip"), (std::array{10, 670, 1260, 50}));
}

// A dialog's panel that turns while it pops in keeps the scale that its transition gives it.
TEST(ScreenFit, AnUprightRectWithoutAScaleLeavesTheScaleAlone) {
    Testing::TestCanvas app;
    app.Show("- {name: Panel, rect: {size: [600, 300]}, scale: 0.6, UprightRect: {size: [300, 600]}}");
    // Plays the part of a transition that has ended. Neither turn may bring back the 0.6 from the
    // scene.
    app.Get("Panel").SetLocalScale(Vector3(1));
    Screen::SetSize(720, 1280);
    app.RunFrames(1);
    EXPECT_FLOAT_EQ(app.Get("Panel").LocalScale().x, 1);
    EXPECT_EQ(app.ScreenRect("Panel"), (std::array{210, 340, 300, 600}));
    Screen::SetSize(1280, 720);
    app.RunFrames(1);
    EXPECT_FLOAT_EQ(app.Get("Panel").LocalScale().x, 1);
}

// A routine's instance is enabled before it is put into the canvas, and is drawn in its upright place from the first.
TEST(ScreenFit, AnInstancePutIntoAnUprightCanvasTakesItsUprightPlace) {
    Testing::TestCanvas app;
    Screen::SetSize(720, 1280);
    app.Show("- {name: Hints, rect: stretch}");
    const Handle<SceneObject> hint =
        app.Spawn("{name: Hint, rect: {size: [600, 100]}, UprightRect: {size: [300, 80]}}");
    // At this point the hint has already been enabled outside the canvas, so it must find its
    // place anew when its parent changes.
    hint->SetParent(app.At("Hints"), false);
    app.RunFrames(1);
    EXPECT_EQ(app.ScreenRect("Hints/Hint"), (std::array{210, 600, 300, 80}));
}

TEST(ScreenFit, AnUprightGridTakesItsOwnColumnsAndGivesThemBack) {
    Testing::TestCanvas app;
    app.Show(R"(
- name: Cards
  rect: {size: [430, 210]}
  GridLayoutGroup: {cellSize: [100, 100], spacing: [10, 10], constraint: FixedRowCount, constraintCount: 1}
  UprightGrid: {columns: 2}
  children: [{name: A, rect: {}}, {name: B, rect: {}}, {name: C, rect: {}}, {name: D, rect: {}}]
)");
    // B and D are enough to tell the column count: they share a row in a single line, and a column
    // in two by two.
    const auto expectCorners = [&](std::array<int, 4> b, std::array<int, 4> d) {
        EXPECT_EQ(app.ScreenRect("Cards/B"), b);
        EXPECT_EQ(app.ScreenRect("Cards/D"), d);
    };
    // Four cells and three gaps fill the 430, which starts at 425, so B is at 425 + 110 and D at
    // 425 + 330.
    expectCorners({535, 365, 100, 100}, {755, 365, 100, 100});

    Screen::SetSize(720, 1280);
    app.RunFrames(1);
    // The rectangle keeps its size and now starts at 145. D falls below B, one cell and one gap
    // down.
    expectCorners({255, 645, 100, 100}, {255, 535, 100, 100});

    Screen::SetSize(1280, 720);
    app.RunFrames(1);
    expectCorners({535, 365, 100, 100}, {755, 365, 100, 100});
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(ScreenFit, AChildLeavesItsRowForAnotherWhileUprightAndComesBackToItsPlace) {
    Testing::TestCanvas app;
    app.Show(R"(
- name: Row
  rect: {anchor: top, size: [300, 100]}
  HorizontalLayoutGroup: {}
  children:
    - {name: A, rect: {size: 100}}
    - {name: B, rect: {size: 100}, UprightParent: {parent: Shelf}}
    - {name: C, rect: {size: 100}}
- name: Shelf
  rect: {anchor: bottom, size: [300, 100]}
  HorizontalLayoutGroup: {}
)");
    // Frames spent on the wide screen must not move B, whose other parent is for an upright one.
    app.RunFrames(3);
    EXPECT_EQ(app.ScreenRect("Row/B"), (std::array{590, 620, 100, 100}));
    EXPECT_EQ(app.ScreenRect("Row/C"), (std::array{690, 620, 100, 100}));

    Screen::SetSize(720, 1280);
    app.RunFrames(1);
    EXPECT_FALSE(app.At("Row").FindChild("B"));
    // C closes up to where B was, as the row now starts at (720 - 300) / 2 = 210.
    EXPECT_EQ(app.ScreenRect("Row/C"), (std::array{310, 1180, 100, 100}));
    EXPECT_EQ(app.ScreenRect("Shelf/B"), (std::array{210, 0, 100, 100}));

    Screen::SetSize(1280, 720);
    app.RunFrames(1);
    // B must return between A and C. Added at the end of the row instead, it would be at 690 with
    // C at 590.
    EXPECT_EQ(app.ScreenRect("Row/B"), (std::array{590, 620, 100, 100}));
    EXPECT_EQ(app.ScreenRect("Row/C"), (std::array{690, 620, 100, 100}));
}

}  // namespace
}  // namespace Engine
