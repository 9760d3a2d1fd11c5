/*
 * Checks effects that rewrite a graphic's mesh, and soft masks that act when it is drawn. Most
 * tests pass a component list to MeshOf, which shows one object and returns its vertices, and then
 * compare positions, colours or texture coordinates at known indices. The mask tests render
 * offscreen instead and read pixels, because their effect does not show in the vertices. Indices
 * depend on the graphic and effect: some meshes here have six vertices for each quad and others
 * four.
 */
#include "engine/input/screen.hpp"
#include "engine/ui/graphic.hpp"
#include "framework/interface/module.hpp"
#include "framework/interface/widgets/quad_effects.hpp"
#include "framework/interface/widgets/shadow_effects.hpp"
#include "tests/support/near.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/test_canvas.hpp"

namespace Kavo::UI::Widgets::Effects {
namespace {

using Engine::Color32;
using Engine::UIVertex;
using Engine::Vector2;
using testing::ElementsAre;

class MeshEffectsTest : public testing::Test, public Testing::TestCanvas {
public:
    MeshEffectsTest() : TestCanvas({RegisterInterface}) {}

    // The object is 100 by 100 unless it says otherwise, and is named "It".
    const std::vector<UIVertex>& MeshOf(const std::string& components) {
        Show("- {name: It, " + components + "}");
        return Vertices();
    }

    const std::vector<UIVertex>& Vertices(std::string_view path = "It") const {
        return Get<Engine::Graphic>(path).GetMesh().vertices;
    }

    // Works for a graphic of one quad with six vertices. Effects put their copies first and the
    // graphic itself last, so copy 0 starts at vertex 0 and the original at size() - 6.
    static Vector2 OffsetOfCopy(const std::vector<UIVertex>& mesh, int copy) {
        return mesh.at(copy * 6).position - mesh.at(mesh.size() - 6).position;
    }
};

TEST_F(MeshEffectsTest, AShadowLiesUnderTheGraphicAndBendsItsAlpha) {
    const auto& bent = MeshOf("Image: {}, AdvancedShadow: {effectColor: '#00000080', alphaFactor: 2}");
    ASSERT_EQ(bent.size(), 12);
    EXPECT_EQ(OffsetOfCopy(bent, 0), Vector2(1, -1));
    // The effect's alpha is 128 and alphaFactor acts as an exponent: 128 / 255 is about 0.502, its
    // square is 0.252, and that times 255 gives 64.
    EXPECT_EQ(bent.front().color, Color32(0, 0, 0, 64));
    EXPECT_EQ(bent.back().color, Color32(255, 255, 255));

    const auto& flat = MeshOf("Image: {color: '#fff0'}, AdvancedShadow: {useGraphicAlpha: false, alphaFactor: 2}");
    // The graphic is fully transparent, yet the shadow keeps its plain 128: without
    // useGraphicAlpha neither the graphic's alpha nor the factor is applied.
    EXPECT_EQ(flat.front().color.a, 128);
}

TEST_F(MeshEffectsTest, OutlinesMultiplyTheMesh) {
    // The counts fit a pass that turns each quad into five, or into nine when nicer. Two passes
    // give 6 * 5 * 5 = 150 and 6 * 9 * 9 = 486 vertices.
    EXPECT_EQ(MeshOf("Image: {}, AdvancedOutline: {iterations: 2}").size(), 150);
    EXPECT_EQ(MeshOf("Image: {}, AdvancedOutline: {iterations: 2, nicerOutline: true}").size(), 486);

    const auto& rounded = MeshOf("Image: {}, AdvancedOutline: {effectDistance: [10, 20], nicerOutline: true}");
    // Diagonal copies are drawn in by about 0.71 on both axes, so 10 and 20 become 7.1 and 14.2.
    // The copy straight to the side keeps its full 10, which rounds the outline.
    EXPECT_TRUE(Near(OffsetOfCopy(rounded, 1), {7.1f, -14.2f}));
    EXPECT_TRUE(Near(OffsetOfCopy(rounded, 5), {-10, 0}));

    const auto& square = MeshOf("Image: {}, NicerOutline: {}");
    // The distance of 1000 is cut to 600, as the first copy shows. The negative height is kept,
    // and the last copy carries its opposite.
    Get<NicerOutline>("It").SetEffectDistance({1000, -5});
    RunFrames();
    ASSERT_EQ(square.size(), 54);
    EXPECT_EQ(OffsetOfCopy(square, 0), Vector2(600, -5));
    EXPECT_EQ(OffsetOfCopy(square, 7), Vector2(0, 5));
}

TEST_F(MeshEffectsTest, OutlinesShrinkWithBestFit) {
    for (const std::string effect : {"AdvancedOutline", "NicerOutline"}) {
        const auto offset = [&](const std::string& sizes) {
            const std::string text = "rect: {size: 1}, Text: {text: a, bestFit: true, " + sizes + "}, ";
            return OffsetOfCopy(MeshOf(text + effect + ": {effectDistance: 4}"), 0);
        };
        // In a rectangle of size 1 the text shrinks to its minimum. The result fits a scale of 20
        // / (41 - 1), which halves the distance of 4.
        EXPECT_TRUE(Near(offset("fontSize: 41, minSize: 20"), {2, 2})) << effect;
        // With a font size of 1 that divisor would be zero, and the distance must then stay as it
        // is.
        EXPECT_TRUE(Near(offset("fontSize: 1"), {4, 4})) << effect;
    }
}

TEST_F(MeshEffectsTest, AColorEffectCombinesByItsMode) {
    // The image is (200, 0, 0, 200) and the effect (128, 128, 128, 100). Add stops at 255;
    // Subtract stops at 0 and leaves the alpha alone. AdditiveBlend takes the mean, as in (200 +
    // 128) / 2 = 164, and Multiply scales by 255, as in 200 * 128 / 255 = 100. The unknown mode 9
    // acts like Overwrite.
    const std::pair<std::string, Color32> cases[] = {
        {"Add", {255, 128, 128, 255}}, {"Subtract", {72, 0, 0, 200}},       {"AdditiveBlend", {164, 64, 64, 150}},
        {"Multiply", {100, 0, 0, 78}}, {"Overwrite", {128, 128, 128, 100}}, {"9", {128, 128, 128, 100}},
    };
    for (const auto& [mode, expected] : cases) {
        const auto& mesh = MeshOf("Image: {color: '#c80000c8'}, ColorEffect: {color: '#80808064', mode: " + mode + "}");
        EXPECT_EQ(mesh.front().color, expected) << mode;
    }
}

TEST_F(MeshEffectsTest, AColorEffectTakesUpItsParentsByTheParentsMode) {
    Show(R"(
- name: Red
  ColorEffect: {color: "#f00", mode: Add}
  children:
    - {name: Joins, Image: {}, ColorEffect: {color: "#00f", ignoreParent: false}}
    - {name: Ignores, Image: {}, ColorEffect: {color: "#00f"}}
    - {name: Overwrites, Image: {}, ColorEffect: {color: "#00f", ignoreParent: false, mode: Overwrite}})");
    // The parent's red is added to the child's blue, although the child sets no mode itself.
    EXPECT_EQ(Vertices("Red/Joins")[0].color, Color32(255, 0, 255));
    EXPECT_EQ(Vertices("Red/Ignores")[0].color, Color32(0, 0, 255));
    // This child does not ignore its parent either, but its own Overwrite leaves nothing of the
    // red.
    EXPECT_EQ(Vertices("Red/Overwrites")[0].color, Color32(0, 0, 255));

    // Once moved out from under Red, the effect has to drop the colour it took up there.
    At("Red/Joins").SetParent(root);
    RunFrames();
    EXPECT_EQ(Vertices("Joins")[0].color, Color32(0, 0, 255));
}

TEST_F(MeshEffectsTest, AGradientRunsInItsDirection) {
    // At the bottom left, top left, top right and bottom right.
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {"direction: Vertical", {255, 0, 0, 255}},
        {"direction: Horizontal, flip: true", {255, 255, 0, 0}},
        {"direction: Diagonal1", {128, 0, 128, 255}},
        {"direction: Diagonal2", {0, 128, 255, 128}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto& mesh = MeshOf("Image: {}, Gradient: {gradient: [[0, '#000'], [1, '#fff']], " + fields + "}");
        EXPECT_EQ((std::array<int, 4>{mesh[0].color.r, mesh[1].color.r, mesh[2].color.r, mesh[5].color.r}), expected);
    }

    const std::string ramp = "Gradient: {gradient: [[0, '#000'], [1, '#fff']], direction: Horizontal, ";
    // Vertex 6 is the first of the second letter. A global gradient is already well under way
    // there, while a local one starts again at black.
    EXPECT_GT(MeshOf("Text: {text: ab}, " + ramp + "global: true}")[6].color.r, 64);
    EXPECT_EQ(MeshOf("Text: {text: ab}, " + ramp + "global: false}")[6].color.r, 0);
    // A width of zero leaves no span to divide by, and the colour must still be a defined one.
    EXPECT_EQ(MeshOf("rect: {width: 0}, Graphic: {}, " + ramp + "flip: true}")[0].color, Color32(0, 0, 0));
}

TEST_F(MeshEffectsTest, FlipMirrorsThePictureAndNotTheQuad) {
    EXPECT_EQ(MeshOf("Image: {}, Flip: {flipX: true}")[0].uv, Vector2(1, 0));
    EXPECT_EQ(MeshOf("Image: {}, Flip: {flipY: true}")[0].uv, Vector2(0, 1));
    // Vertex 0 keeps its corner at (-50, -50), and only the texture coordinate changes to the
    // opposite one.
    EXPECT_EQ(MeshOf("Image: {}, Flip: {flipX: true, flipY: true}")[0],
              UIVertex({-50, -50, 0}, {255, 255, 255}, {1, 1}));
}

TEST_F(MeshEffectsTest, BendsAndCurvesLiftTheCorners) {
    // The heights of the bottom left and the bottom right corner, which start at -50.
    const std::pair<std::string, Vector2> cases[] = {
        {"VertexBendEffect: {scale: 0.0314159, amplitude: 10}", {-60, -60}},
        {"VertexBendEffect: {scale: 0.0314159, amplitude: 10, keepCharacter: false, keepBaseLine: true}", {-50, -30}},
        {"CurvedText: {alignAlongCurve: false}", {-50, -40}},
        {"CurvedText: {local: true, curve: [[0, 3], [1, 0]], multiplier: 2}", {-56, -56}},
        {"CurvedText: {curve: [[0, 0], [2, -2]]}", {0, -71.71f}},
        {"rect: {width: 0}, CurvedText: {alignAlongCurve: false, curve: [[0, 3], [1, 9]]}", {-47, -47}},
    };
    for (const auto& [effect, expected] : cases) {
        const auto& mesh = MeshOf("Graphic: {}, " + effect);
        // A plain Graphic has four vertices here, so index 3 is the bottom right corner.
        EXPECT_TRUE(Near(Vector2(mesh[0].position.y, mesh[3].position.y), expected, 0.01f)) << effect;
    }
}

TEST_F(MeshEffectsTest, ATypewriterShowsLetterAfterLetterAndStops) {
    const auto& mesh = MeshOf("Text: {text: abcdefghij, color: '#fff8'}, TypewriterText: {}");
    // The text's own alpha is below 255, so a full alpha can only come from the effect. Letters
    // have four vertices each, hence the division.
    const auto shown = [&] { return std::ranges::count(mesh, 255, [](const UIVertex& v) { return v.color.a; }) / 4; };
    TypewriterText& typewriter = Get<TypewriterText>("It");
    EXPECT_EQ(shown(), 10);

    typewriter.Play();
    Step(0.021f);
    // The counts fit 0.005 seconds for a letter: 0.021 seconds cover four, and 0.051 in all cover
    // ten.
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(mesh.back().color.a, 0);
    Step(0.03f);
    EXPECT_EQ(shown(), 10);
    EXPECT_FALSE(typewriter.IsPlaying());

    typewriter.Play();
    Step(0.006f);
    typewriter.Stop();
    RunFrames();
    // Stopping early shows the whole text instead of leaving it cut off.
    EXPECT_EQ(shown(), 10);

    // With time standing still, a speed of zero must still show everything, as no later frame
    // could reveal more.
    Engine::Time::SetScale(0);
    typewriter.SetSpeed(0);
    typewriter.Play();
    RunFrames();
    EXPECT_EQ(shown(), 10);
}

// Also in the very frame in which the screen turns and its corner moves the mask.
TEST_F(MeshEffectsTest, ASoftMaskFadesGraphicsOverItsOwnArea) {
    Engine::Picture ramp(4, 1);
    // With cutOff at 0.3, the alpha of 40 (0.16) counts as nothing, 128 lets half through and 255
    // all of it. The two equal middle pixels keep the sample at x = 20 exact even if the picture
    // is smoothed.
    for (int x = 0; x < 4; ++x) ramp.At(x, 0) = Color32(255, 255, 255, std::array{40, 128, 128, 255}[x]);
    const std::vector<std::uint8_t> png = ramp.EncodePng();
    AddFile("ramp.png", {png.begin(), png.end()});
    Testing::Offscreen screen;
    Show(R"(
- {name: Back, rect: stretch, Image: {color: "#000"}}
- name: Mask
  rect: {anchor: top-left, size: 40}
  SoftMask: {alphaMask: ramp.png, cutOff: 0.3}
  children: [{name: Sheet, rect: {size: 200}, Image: {color: "#f00"}}])");
    for (const int height : {64, 128, 64}) {
        Engine::Screen::SetSize(64, height);
        // One frame only: the top-left corner has just moved with the new height, and the mask
        // must already be in its new place.
        RunFrames(1);
        const Engine::Picture picture = screen.Capture();
        const int top = height - 1;
        // Rows count from the bottom, so top - 20 is the middle of the mask. The last point lies
        // 50 below the top edge, outside the mask of 40 but still on the sheet.
        EXPECT_THAT((std::array{picture.At(2, top - 20), picture.At(20, top - 20), picture.At(38, top - 20),
                                picture.At(38, top - 50)}),
                    ElementsAre(Testing::LooksLike({0, 0, 0}), Testing::LooksLike({128, 0, 0}),
                                Testing::LooksLike({255, 0, 0}), Testing::LooksLike({0, 0, 0})))
            << "64x" << height;
    }
}

// A portrait beside another, each behind its own mask: the one that started last clips only its own.
TEST_F(MeshEffectsTest, EachSoftMaskFadesOverItsOwnSizeBesideAnother) {
    Engine::Picture opaque(1, 1);
    opaque.At(0, 0) = Color32(255, 255, 255, 255);
    const std::vector<std::uint8_t> png = opaque.EncodePng();
    AddFile("opaque.png", {png.begin(), png.end()});
    Testing::Offscreen screen;
    Engine::Screen::SetSize(64, 64);
    Show(R"(
- {name: Back, rect: stretch, Image: {color: "#000"}}
- name: Large
  rect: {anchor: top-left, size: 40}
  SoftMask: {alphaMask: opaque.png}
  children: [{name: Sheet, rect: {size: 200}, Image: {color: "#f00"}}]
- name: Small
  active: false
  rect: {anchor: top-left, position: [48, -48], size: 10}
  SoftMask: {alphaMask: opaque.png}
  children: [{name: Sheet, rect: {size: 200}, Image: {color: "#00f"}}])");
    RunFrames(1);
    // Turned on after Large has been drawn, which makes Small the mask that started last.
    At("Small").SetActive(true);
    RunFrames(2);
    const Engine::Picture picture = screen.Capture();
    EXPECT_THAT(
        (std::array{picture.At(35, 35), picture.At(53, 10), picture.At(50, 50)}),
        ElementsAre(Testing::LooksLike({255, 0, 0}), Testing::LooksLike({0, 0, 255}), Testing::LooksLike({0, 0, 0})));
}

}  // namespace
}  // namespace Kavo::UI::Widgets::Effects
