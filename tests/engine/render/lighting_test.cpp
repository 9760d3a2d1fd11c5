/*
 * Measures how light and shadow change the brightness of a white ground seen from straight above.
 * The fixture sets up camera and ground, and each test adds its lights, casters or projectors and
 * then compares pixels from fresh captures, mostly lit against unlit places, so few checks depend
 * on exact values.
 */
#include "engine/render/projector.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/rendering.hpp"
#include "engine/scene/transform.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

// The camera looks down on white ground from -4 to 4, eight pixels to a unit.
class LightingTest : public testing::Test {
protected:
    LightingTest() {
        QualitySettings::SetLevel(2);
        app.Spawn("{position: [0, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 4}}");
        app.Spawn("{scale: 8, MeshRenderer: {mesh: Plane}}");
    }

    // World z runs up the picture here, because the camera looks down. One channel is enough, as
    // the scenes hold only greys.
    int Brightness(float x, float z) { return screen.Capture().At(Math::ToInt(32 + x * 8), Math::ToInt(32 + z * 8)).g; }

    Testing::TestApplication app;
    Testing::Offscreen screen{64, 64};
};

TEST_F(LightingTest, LightsAddUpAsLightAndNotAsPixelValues) {
    app.Spawn("Environment: {ambientLight: '#808080'}");
    EXPECT_NEAR(Brightness(0, 0), 128, 1);
    app.Spawn("{rotation: [90, 0, 0], Light: {color: '#808080', intensity: 1}}");
    // A pixel value of 128 is about 0.216 of full light. Two such lights make 0.432, which is
    // pixel value 175; adding the pixel values would overflow to white.
    EXPECT_NEAR(Brightness(0, 0), 175, 1);
}

TEST_F(LightingTest, TheSunAndLampsLightTheSideThatFacesThem) {
    app.Spawn("Environment: {ambientLight: '#000', groundLight: '#000'}");
    app.Spawn("{position: [0, 2, 0], scale: 4, MeshRenderer: {mesh: Sphere}}");
    // Turned by 90 degrees about y, the sun shines towards +x and lights the side at -x. The lamp
    // below stands at x = 4 and lights the other side.
    const Handle<SceneObject> sun = app.Spawn("{rotation: [0, 90, 0], Light: {}}");
    EXPECT_GT(Brightness(-1.4f, 0), Brightness(1.4f, 0) + 80);

    sun->SetActive(false);
    app.Spawn("{position: [4, 2, 0], Light: {kind: Point, range: 6}}");
    EXPECT_GT(Brightness(1.4f, 0), Brightness(-1.4f, 0) + 80);
}

TEST_F(LightingTest, ThingsAtRestCastTheSunsShadowWithoutRedrawingIt) {
    QualitySettings::SetLevel(5);
    QualitySettings::Current().shadowResolution = 256;
    app.Spawn("{rotation: [45, 90, 0], Light: {}}");
    // The sun falls at 45 degrees towards +x, so a cube at height 2 throws its shadow at x = 2.
    const Handle<SceneObject> cube = app.Spawn("{position: [0, 2, 0], MeshRenderer: {mesh: Cube}}");
    const int sunny = Brightness(-2, 0);
    EXPECT_LT(Brightness(2, 0), sunny - 20);
    // The first picture drew the shadow map, and the second reuses it.
    EXPECT_EQ(Rendering::Statistics().shadowMapUpdates, 0);

    cube->GetTransform().Translate({0, 0, 2});
    // The old shadow has to vanish at once; the new one is checked after the cube has rested for a
    // second.
    EXPECT_EQ(Brightness(2, 0), sunny);
    app.RunSeconds(1);
    EXPECT_LT(Brightness(2, 2), sunny - 20);
    QualitySettings::Current().shadowDistance = 0;
    EXPECT_EQ(Brightness(2, 2), sunny);
}

TEST_F(LightingTest, ABlobShadowFollowsItsProjectorOverWhateverLiesBelow) {
    const int open = Brightness(0, 0);
    const auto blob =
        app.Spawn("{position: [0, 1, 0], rotation: [90, 0, 0], Projector: {size: 1}}")->GetComponent<Projector>();
    EXPECT_LT(Brightness(0, 0), open - 40);
    EXPECT_EQ(Brightness(1.2f, 0), open);

    blob->GetTransform().SetPosition({2.5f, 1, 0});
    EXPECT_EQ(Brightness(0, 0), open);
    EXPECT_LT(Brightness(2.5f, 0), open - 40);

    // The step's top is at 0.5, below the projector at 1. Raised to 0.7 further down, it reaches
    // 1.2 and hides the shadow on the ground from the camera.
    const auto step = app.Spawn("{layer: Water, position: [2.5, 0, 0], scale: [2, 1, 2], MeshRenderer: {mesh: Cube}}");
    EXPECT_LT(Brightness(2.5f, 0), open - 40);
    blob->ignoreLayers = LayerMask::Of(WaterLayer);
    EXPECT_EQ(Brightness(2.5f, 0), open);

    blob->ignoreLayers = {};
    step->GetTransform().SetPosition({2.5f, 0.7f, 0});
    EXPECT_EQ(Brightness(2.5f, 0), open) << "A roof above the projector takes no shadow.";
}

}  // namespace
}  // namespace Engine
