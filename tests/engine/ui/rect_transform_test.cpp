/*
 * Checks how the short forms of a rect become anchors, offsets and sizes, and that a transform's
 * positions stay in agreement as it is moved, cloned or given another parent. Expected values are
 * screen rectangles of x, y, width and height from the bottom left, on a screen of 1280 by 720
 * unless a test resizes it.
 */
#include "engine/input/screen.hpp"
#include "engine/scene/instantiate.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_canvas.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(RectTransform, ReadsItsShortForms) {
    // A named corner also sets the pivot, so the second coordinate of top-left is 720 - 20 - 80 =
    // 620. Four margins run left, top, right, bottom; two are horizontal and vertical.
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {"{}", {590, 310, 100, 100}},
        {"stretch", {0, 0, 1280, 720}},
        {"{anchor: top-left, position: [20, -20], size: [200, 80]}", {20, 620, 200, 80}},
        {"{size: [200, 80], margin: 20, anchor: bottom-right}", {1060, 20, 200, 80}},
        {"{anchor: stretch, margin: [10, 20, 30, 40]}", {10, 40, 1240, 660}},
        {"{anchor: stretch-top, height: 50, margin: [10, 5]}", {10, 665, 1260, 50}},
        {"{anchor: [0.25, 0.5], size: 40}", {300, 340, 40, 40}},
        {"{anchorMin: [0, 0], anchorMax: [0.5, 1], margin: 10}", {10, 10, 620, 700}},
    };
    for (const auto& [form, expected] : cases) {
        Testing::TestCanvas app;
        app.Show("- {name: Box, rect: " + form + "}");
        EXPECT_EQ(app.ScreenRect("Box"), expected) << form;
    }
}

TEST(RectTransform, SuggestsTheAnchorThatWasMeant) {
    Testing::TestCanvas app;
    app.Load<SceneObject>("rect: {anchor: topleft}");
    EXPECT_TRUE(app.LoggedError("top-left"));
}

TEST(RectTransform, FollowsItsAncestorsEvenWhileInactive) {
    Testing::TestCanvas app;
    app.Show(R"(
- name: Panel
  active: false
  rect: {anchor: stretch, margin: 10}
  children: [{name: Corner, rect: {anchor: top-right, size: 20}}])");
    EXPECT_THAT(app.ScreenRect("Panel/Corner"), ElementsAre(1250, 690, 20, 20));

    // The panel is still inactive, yet its corner must follow: 400 - 10 - 20 = 370.
    Screen::SetSize(400, 300);
    app.RunFrames();
    EXPECT_THAT(app.ScreenRect("Panel/Corner"), ElementsAre(370, 270, 20, 20));
}

TEST(RectTransform, KeepsItsPositionsAndOffsetsInAgreement) {
    Testing::TestCanvas app;
    app.Show("- {name: Box, rect: {anchor: top-left, size: [100, 50]}}\n- {name: Other, rect: {anchor: bottom}}");
    RectTransform& box = app.Get("Box");

    box.SetPosition({30, 700, 0});
    // Measured from the top left anchor at height 720, 700 is -20.
    EXPECT_TRUE(Near(box.AnchoredPosition(), {30, -20}));
    box.SetOffsetMax({200, -10});
    // The lower left corner stays at (30, 650) while the upper right moves to (200, 710), so the
    // size changes with it.
    EXPECT_THAT(app.ScreenRect("Box"), ElementsAre(30, 650, 170, 60));

    Instantiate(app.At("Box"), app.root);
    EXPECT_EQ(app.ScreenRect("Box(Clone)"), app.ScreenRect("Box"));
    // Other has a different anchor and size, so the box's stored offsets must change for it to
    // stay in place.
    box.SetParent(app.Get("Other"));
    EXPECT_THAT(app.ScreenRect("Other/Box"), ElementsAre(30, 650, 170, 60));
}

}  // namespace
}  // namespace Engine
