/*
 * Checks the camera's image effects by the pixels of the 64 by 64 test screen. The quads are white
 * on black, so that grey pixels can only come from an effect that mixes neighbours, and CountGreys
 * measures how far it reaches. Two tests also make sure that no render textures are left behind.
 */
#include "framework/media/rendering/image_effects.hpp"
#include "tests/framework/media/rendering/rendering_fixture.hpp"

namespace Kavo::Rendering {
namespace {

using ImageEffectTest = RenderingTest;

// The pixels of the middle row that are neither black nor white.
int CountGreys(const Engine::Picture& picture) {
    int greys = 0;
    // One channel is enough, as the pictures hold only shades of grey. The limits leave out slight
    // deviations from pure black and white.
    for (int x = 0; x < picture.Width(); ++x) greys += picture.At(x, 32).g > 10 && picture.At(x, 32).g < 245;
    return greys;
}

TEST_F(ImageEffectTest, PixelationMakesBlocksAtAnyStrength) {
    const auto effect = AddCamera("PixelationImageEffect: {strength: 16}")->GetComponent<PixelationImageEffect>();
    AddQuad("#fff", "position: [1, 1, 0]");
    // The quad covers pixels 36 to 43 in both directions. The block from 32 to 47 has its middle
    // inside the quad and turns white as a whole, even out here at row 46, while the block to its
    // left stays black.
    EXPECT_THAT(At(0.1f, 1.8f), LooksLike(Color::White));
    EXPECT_THAT(At(-0.1f, 1.8f), LooksLike(Color::Black));

    effect->strength = 0;
    EXPECT_THAT(At(0.1f, 1.8f), LooksLike(Color::Black));
    EXPECT_THAT(At(1, 1), LooksLike(Color::White));
    // The block now exceeds the picture, so everything takes one colour, and the quad, which lies
    // off the centre, disappears.
    effect->strength = 1000;
    EXPECT_THAT(At(1, 1), LooksLike(Color::Black));
    EXPECT_EQ(Living<Engine::RenderTexture>(), 0);
}

TEST_F(ImageEffectTest, TheBlurSpreadsAnEdge) {
    const auto effect = AddCamera("BlurImageEffect: {}")->GetComponent<BlurImageEffect>();
    AddQuad("#fff", "scale: 2");
    // The quad has two edges in this row, and the blur turns two pixels at each of them grey.
    EXPECT_EQ(CountGreys(screen.Capture()), 4);
    effect->SetEnabled(false);
    EXPECT_EQ(CountGreys(screen.Capture()), 0);
}

TEST_F(ImageEffectTest, MotionBlurSmearsOnlyWhatMovesAndOnlyAlongItsWay) {
    Engine::Transform& quad = AddQuad("#fff", "scale: 3")->GetTransform();
    const auto camera = AddCamera("SSVBMotionBlurEffect: {iterations: 1, maxVelocity: 8, velocityScale: 10}");
    EXPECT_EQ(CountGreys(screen.Capture()), 0);
    // Each pass moves the quad by one unit, which is 8 pixels and equals maxVelocity. Two smeared
    // edges can thus give at most 16 greys.
    for (const float x : {-1.0f, 0.0f}) {
        quad.SetPosition({x, 0, 0});
        const Engine::Picture picture = screen.Capture();
        EXPECT_THAT(CountGreys(picture), testing::AllOf(testing::Ge(10), testing::Le(16)));
        // The quad reaches from row 20 to row 43, and this point is in row 44, just above it. It
        // would turn grey if the smear also went upwards.
        EXPECT_THAT(At(picture, x, 1.5f), LooksLike(Color::Black));
    }
    EXPECT_EQ(CountGreys(screen.Capture()), 0);

    const auto materials = Living<Engine::Material>();
    Engine::Destroy(camera->GetComponent<Engine::ImageEffect>());
    // Destroy takes effect later, and Living runs the frames it needs. The check for children must
    // therefore come after these calls.
    EXPECT_EQ(Living<Engine::Material>(), materials - 1);
    EXPECT_EQ(Living<Engine::RenderTexture>(), 0);
    EXPECT_TRUE(camera->Children().empty());
}

}  // namespace
}  // namespace Kavo::Rendering
