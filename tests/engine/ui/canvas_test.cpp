/*
 * Builds small canvases from YAML, renders them offscreen and checks pixels, pointer hits and
 * rebuild counters against values worked out by hand. The fixture inherits the canvas helpers, so
 * a typical test shows a scene, changes a component, runs frames and reads the result. Pixels and
 * pointer positions share one space with its origin at the bottom left, so the same point can be
 * checked for what is drawn and for what is hit. Where a test gives no size, the offscreen target
 * is 64 by 64.
 */
#include "engine/ui/canvas.hpp"

#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/near.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/test_canvas.hpp"

namespace Engine {
namespace {

using Testing::LooksLike;

class CanvasTest : public testing::Test, public Testing::TestCanvas {
public:
    Canvas& GetCanvas() const { return *root->GetComponent<Canvas>(); }

    // Hits come front to back, so the first is the one on top. An empty name stands for a point
    // that hits nothing.
    static std::string TopHit(Vector2 point) {
        const std::vector<PointerHit> hits = Raycaster::HitsAt(point);
        return hits.empty() ? "" : hits.front().sceneObject->Name();
    }

    // Around the pixels that are not black.
    static Rect InkOf(const Picture& picture) {
        // Starting from no rectangle keeps the origin out of the union. Ink is judged by red
        // alone, so what is measured must be white or reddish; a picture without ink gives a
        // default Rect.
        std::optional<Rect> ink;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Rect pixel = Rect::FromPositionSize({x, y}, {1, 1});
                if (picture.At(x, y).r > 127) ink = Union(ink.value_or(pixel), pixel);
            }
        }
        return ink.value_or(Rect());
    }

    // Three by three squares of four pixels: red corners, green edges and a blue middle.
    static Handle<Sprite> Frame() {
        Picture picture(12, 12);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                // The index counts the axes on which the pixel lies in the middle third: (5, 1)
                // gives 1, an edge, and (5, 5) gives 2, the middle.
                picture.At(x, y) = std::array{Color::Red, Color::Green, Color::Blue}[(x / 4 == 1) + (y / 4 == 1)];
            }
        }
        const Handle<Texture> texture = Texture::Create(picture, false);
        // Point filtering keeps neighbouring squares from blending, so a test can tell pixel 3
        // from pixel 4.
        texture->filterMode = FilterMode::Point;
        return Sprite::Create(texture, {}, {}, 1, Vector4(4));
    }
};

TEST_F(CanvasTest, MasksClipAndGroupsFade) {
    Testing::Offscreen screen;
    Show(R"(
- {name: Back, rect: stretch, Image: {color: "#000"}}
- name: Mask
  rect: {size: 20}
  RectMask: {}
  CanvasGroup: {alpha: 0.5}
  children: [{name: Turned, rotation: 45, rect: {size: 60}, Image: {color: "#f00"}}])");
    // The mask covers 22 to 42 on both axes. The turned square reaches about 42 from the centre
    // and covers the mask's corners too, so the edges found here are the mask's own.
    const Picture picture = screen.Capture();
    EXPECT_THAT(picture.At(41, 41), LooksLike({128, 0, 0}));
    EXPECT_THAT(picture.At(42, 32), LooksLike({0, 0, 0}));
    EXPECT_THAT(picture.At(32, 21), LooksLike({0, 0, 0}));
    EXPECT_EQ(TopHit({41, 41}), "Turned");
    // This point is inside Turned but outside the mask, which must clip pointers as well as
    // pixels.
    EXPECT_EQ(TopHit({43, 32}), "Back");
}

TEST_F(CanvasTest, SlicesTilesAndFillsImages) {
    struct Case {
        std::string fields;
        glm::ivec2 pixel;
        Color expected;
    };
    // Sliced borders stay 4 pixels wide, so the middle runs from 4 to 59. Tiling keeps the border
    // too: repeating the whole sprite would put a red corner at (59, 60), as 59 % 12 is 11 and 60
    // % 12 is 0. A fill of 0.25 covers 16 of 64 pixels, and blue at (15, 32) shows that it cuts a
    // sliced image, since a stretched one is still green there. A radial 0.3 is 108 degrees, which
    // from the top passes the corner at 45 but not the one at 135.
    const Case cases[] = {
        {"type: Simple", {10, 10}, Color::Red},
        {"type: Sliced", {3, 3}, Color::Red},
        {"type: Sliced", {4, 3}, Color::Green},
        {"type: Sliced", {59, 59}, Color::Blue},
        {"spriteScale: 2", {7, 7}, Color::Red},
        {"type: Tiled", {59, 60}, Color::Green},
        {"type: Filled, fillAmount: 0.25", {15, 32}, Color::Blue},
        {"type: Filled, fillAmount: 0.25", {16, 32}, Color::Black},
        {"type: Filled, fillAmount: 0.25, fillMethod: FromTop", {32, 47}, Color::Black},
        {"type: Filled, fillAmount: 0.3, fillMethod: Clockwise", {62, 62}, Color::Red},
        {"type: Filled, fillAmount: 0.3, fillMethod: Clockwise", {62, 2}, Color::Black},
        {"type: Filled, fillAmount: 0.3, fillMethod: CounterClockwise", {62, 62}, Color::Black},
    };
    Testing::Offscreen screen;
    for (const auto& [fields, pixel, expected] : cases) {
        Show("- {name: Back, rect: stretch, Image: {color: '#000'}}\n- {name: Image, rect: stretch, Image: {" + fields +
             "}}");
        Get<Image>("Image").SetSprite(Frame());
        RunFrames();
        EXPECT_THAT(screen.Capture().At(pixel.x, pixel.y), LooksLike(expected)) << fields;
    }
}

TEST_F(CanvasTest, TextIsCentredAndStaysCrispWhenTheCanvasIsScaled) {
    Testing::Offscreen screen(201, 201);
    Spawn(R"(
name: Canvas
CanvasScaler: {referenceResolution: [50, 50]}
Image: {color: "#000"}
children: [{name: Label, rect: stretch, Text: {text: H, fontSize: 30}}])");
    RunFrames();
    const Picture picture = screen.Capture();
    const Rect ink = InkOf(picture);
    EXPECT_TRUE(Near(ink.Center(), {100, 100}, 4));
    // The scale is 201 / 50, about 4, so the font is 120 pixels high and a capital takes about 0.7
    // of that.
    EXPECT_NEAR(ink.height, 0.7f * 120, 3);

    // Row 80 runs below the bar of the H and crosses its two legs: four edges, with at most one
    // partly covered pixel each. Glyphs drawn at size 30 and then enlarged would smear every edge
    // over several.
    int blurred = 0;
    for (int x = 0; x < picture.Width(); ++x) blurred += picture.At(x, 80).r > 10 && picture.At(x, 80).r < 245;
    EXPECT_LE(blurred, 4);
}

TEST_F(CanvasTest, TheReferenceAreaTurnsWithTheScreen) {
    const Handle<CanvasScaler> scaler =
        Spawn("{name: Scaled, CanvasScaler: {referenceResolution: [1280, 720]}}")->GetComponent<CanvasScaler>();
    // The scale is the smaller of the two ratios, against a reference whose sides are swapped for
    // an upright screen: 768 by 1024 gives min(768 / 720, 1024 / 1280) = 0.8.
    const std::vector<std::pair<Vector2, float>> cases{{{1280, 720}, 1}, {{2560, 1440}, 2},    {{1024, 768}, 0.8f},
                                                       {{720, 1280}, 1}, {{1080, 1920}, 1.5f}, {{768, 1024}, 0.8f}};
    for (const auto& [screen, scale] : cases)
        EXPECT_FLOAT_EQ(scaler->ScaleFor(screen), scale) << screen.x << "x" << screen.y;
}

TEST_F(CanvasTest, InFrontOfACameraItFillsTheViewAndFollowsWithoutRebuilding) {
    Testing::Offscreen screen;
    const Handle<Camera> camera =
        Spawn("{name: Camera, rotation: [30, 40, 0], Camera: {clearFlags: SolidColor}}")->GetComponent<Camera>();
    Show("- {name: Corner, rect: {anchor: top-left, size: 16}, Image: {}}");
    GetCanvas().SetWorldCamera(camera);
    RunFrames();
    // Read after the camera is attached and frames have run, so the comparison below covers the
    // camera's move alone.
    const auto revision = GetCanvas().BatchRevision();

    camera->GetTransform().Translate({3, 1, 2});
    RunFrames();
    EXPECT_EQ(InkOf(screen.Capture()), Rect(0, 48, 16, 16));
    EXPECT_EQ(TopHit({15, 49}), "Corner");
    EXPECT_EQ(TopHit({17, 49}), "");
    EXPECT_EQ(GetCanvas().BatchRevision(), revision);
}

TEST_F(CanvasTest, MergesDrawsOnlyWhereTheOrderCannotShow) {
    Show(R"(
- {name: A, rect: left, Image: {}, children: [{name: Label, Text: {text: A}}]}
- {name: B, rect: center, Image: {}, children: [{name: Label, Text: {text: B}}]}
- {name: C, rect: right, Image: {}, children: [{name: Label, Text: {text: C}}]})");
    EXPECT_EQ(GetCanvas().Batches().size(), 2);
    Get("C").SetPosition(Get("B").Position() + Vector3(50, 0, 0));
    RunFrames();
    // C's image now lies over the right half of B and can no longer be drawn before B's label. A
    // and B still share two draws, and C adds two of its own.
    EXPECT_EQ(GetCanvas().Batches().size(), 4);
}

TEST_F(CanvasTest, RebuildsOnlyWhatHasChanged) {
    Show("- {name: A, Text: {text: A}}\n- {name: B, Image: {}}");
    const auto revisions = [this] {
        return std::array{GetCanvas().BatchRevision(), Get<Text>("A").MeshRevision(), Get<Image>("B").MeshRevision()};
    };
    // Setting the text that is already there must count as no change.
    Get<Text>("A").SetText("A");
    RunFrames(3);
    EXPECT_THAT(revisions(), testing::ElementsAre(1, 1, 1));
    Get("A").SetAnchoredPosition({10, 0});
    RunFrames();
    // A move leaves both meshes alone and redoes the batches; a new size, as for B below, also
    // costs that image its mesh.
    EXPECT_THAT(revisions(), testing::ElementsAre(2, 1, 1));
    Get("B").SetSizeDelta({10, 10});
    RunFrames();
    EXPECT_THAT(revisions(), testing::ElementsAre(3, 1, 2));
    Destroy(At("B"));
    RunFrames(2);
    EXPECT_EQ(GetCanvas().Batches().size(), 1);
}

TEST_F(CanvasTest, PointersHitWhatIsDrawnOnTop) {
    Testing::Offscreen screen;
    Show(R"(
- {name: Raised, Canvas: {sortingOrder: 1}, Image: {color: "#f00"}}
- {name: First, Image: {}, CanvasGroup: {}}
- {name: Second, Image: {}}
- {name: Deaf, Image: {raycastTarget: false}})");
    EXPECT_THAT(screen.Capture().At(32, 32), LooksLike(Color::Red));
    EXPECT_EQ(TopHit({32, 32}), "Raised");
    // No frames run between the steps below, so hits must follow the present state and not the
    // last one drawn.
    At("Raised").SetActive(false);
    EXPECT_EQ(TopHit({32, 32}), "Second");
    Get("Second").SetLocalScale({});
    EXPECT_EQ(TopHit({32, 32}), "First");
    Get<CanvasGroup>("First").SetBlocksRaycasts(false);
    EXPECT_EQ(TopHit({32, 32}), "");
}

TEST_F(CanvasTest, GroupChangesReachInactiveDescendants) {
    struct Watcher : UIBehaviour {
        // The flag starts true, so it turns false just if the inactive object is really told.
        void OnCanvasGroupChanged() override { allowed = GroupState::Of(&GetSceneObject()).interactable; }
        bool allowed = true;
    };
    Show("- {name: Group, CanvasGroup: {}, children: [{name: Hidden, active: false}]}");
    const Handle<Watcher> watcher = At("Group/Hidden").AddComponent<Watcher>();
    Get<CanvasGroup>("Group").SetInteractable(false);
    EXPECT_FALSE(watcher->allowed);
    // A disabled group stops restricting its descendants, and they must hear of that as well.
    Get<CanvasGroup>("Group").SetEnabled(false);
    EXPECT_TRUE(watcher->allowed);
}

TEST_F(CanvasTest, ACrossFadeRunsWhileTimeStandsStillAndReplacesTheOneBefore) {
    Show("- {name: Icon, Image: {}}");
    Time::SetScale(0);
    Image& icon = Get<Image>("Icon");
    icon.CrossFadeAlpha(0, 2, true);
    // This fade is the shorter one. Were the first still running, it would go on pulling the value
    // towards 0.
    icon.CrossFadeAlpha(0.5f, 0.5f, true);
    RunFrames(60);
    EXPECT_FLOAT_EQ(icon.Fade(), 0.5f);
    // The fade is kept apart from the colour, which stays as it was set.
    EXPECT_EQ(icon.GetColor(), Color::White);
}

}  // namespace
}  // namespace Engine
