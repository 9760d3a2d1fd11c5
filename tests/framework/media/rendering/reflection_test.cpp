/*
 * Checks planar mirrors, refraction, cube maps and the quality settings that control them. Colours
 * at chosen points show whether the right part of the scene is reflected, while texture widths
 * show which quality is in use. Most tests end by disabling or destroying the component and
 * counting what remains, since these effects create cameras, materials and textures of their own.
 */
#include "engine/input/screen.hpp"
#include "framework/media/rendering/game_quality_settings.hpp"
#include "framework/media/rendering/generate_reflection_cubemap.hpp"
#include "framework/media/rendering/refraction.hpp"
#include "tests/framework/media/rendering/rendering_fixture.hpp"

namespace Kavo::Rendering {
namespace {

using Engine::Material;
using Engine::Renderer;
using Engine::RenderTexture;

// The floor lies 1 below the camera.
struct MirrorTest : RenderingTest {
    MirrorTest() {
        // The floor and the effect both name this file, so the texture that the effect sets on the
        // material shows up on the floor. It has to be added before Build loads it.
        app.AddFile("mirror.yaml", "{type: Material, shader: Reflective/Planar, floats: {_Reflectivity: 1}}");
    }

    void Build() {
        floor = app.Spawn(
            "{position: [0, -1, 0], scale: 20, ReflectiveObject: {}, MeshRenderer: {mesh: Plane, material: "
            "mirror.yaml}}");
        effect =
            AddCamera("ReflectionFx: {reflectionMask: Everything, reflectiveMaterials: [mirror.yaml], quality: Ultra}")
                ->GetComponent<ReflectionFx>();
        // Lets the effect render, so that the reflection texture exists when the test goes on.
        app.RunFrames();
    }

    Handle<Engine::Texture> Reflection() const {
        // Reads the shared material, which the effect writes to. The result is empty while the
        // effect is disabled.
        return floor->GetComponent<Renderer>()->SharedMaterial()->GetTexture("_ReflectionTex");
    }

    Handle<SceneObject> floor;
    Handle<ReflectionFx> effect;
};

TEST_F(MirrorTest, ShowsWhatIsAboveItUpsideDownAndNothingThatIsBelow) {
    AddQuad("#f00", "position: [1, -0.25, 0]");
    AddQuad("#0f0", "position: [1, 1, 0]");
    AddQuad("#00f", "position: [-2, -2, 0], scale: 1.5");
    Build();
    const Engine::Picture picture = screen.Capture();
    // A height y is mirrored at the floor to -2 - y. The red quad's centre goes from -0.25 to
    // -1.75 and the green one's from 1 to -3, so both points lie inside the mirror images.
    EXPECT_THAT(At(picture, 1, -1.7f), LooksLike(Color::Red));
    EXPECT_THAT(At(picture, 1, -2.9f), LooksLike(Color::Green));
    EXPECT_THAT(At(picture, -1, -1.7f), LooksLike(Color::Black));
    // Seen from the mirrored camera at y = -2, the blue quad would lie in the middle row at x =
    // -2, which is pixel 32 - 16 = 16. It is below the floor and must be cut away there.
    EXPECT_THAT(Reflection()->ReadPixels().At(16, 32), LooksLike(Color::Black));
}

TEST_F(MirrorTest, DisablingFreesItsCameraAndTextureAndLetsANewQualityIn) {
    Build();
    EXPECT_EQ(ReflectionFx::Main(), effect);
    effect->SetQualitySetting(ReflectionFx::Quality::Low);
    app.RunFrames();
    // The new quality does not touch the texture in use: it keeps the screen's full 64 pixels
    // until the effect has been disabled and enabled again.
    EXPECT_EQ(Reflection()->Width(), 64);

    effect->SetEnabled(false);
    EXPECT_FALSE(Reflection());
    EXPECT_FALSE(SceneObject::Find("EyeReflectionEye"));
    EXPECT_EQ(Living<RenderTexture>(), 0);

    // The floor is now behind the camera. Enabling alone must not create a texture, as this waits
    // until a reflective surface is seen.
    floor->GetTransform().SetPosition({0, 0, -100});
    effect->SetEnabled(true);
    EXPECT_EQ(Living<RenderTexture>(), 0);
    floor->GetTransform().SetPosition({0, -1, 0});
    app.RunFrames();
    // Low takes a quarter of the screen's width, 64 / 4 = 16.
    EXPECT_EQ(Reflection()->Width(), 16);
    app.Spawn("{Camera: {}, ReflectionFx: {}}");
    // A second effect does not take over the role of the main one.
    EXPECT_EQ(ReflectionFx::Main(), effect);
}

TEST_F(MirrorTest, TheLevelsCustomDataDecidesWhetherAndHowFinely) {
    app.AddFile("resources/RuntimeQualitySettings.yaml", R"(
        type: RuntimeQualitySettings
        customQualitySettings: [{data: [[planarReflection, false]]}, {data: [[planarReflectionQuality, 2]]}])");
    // The entries of the custom data belong to the levels in order. The level must be set before
    // Build, because the first one switches the effect off as it starts.
    Engine::QualitySettings::SetLevel(0);
    Build();
    EXPECT_FALSE(effect->IsEnabled());
    Engine::QualitySettings::SetLevel(1);
    effect->SetEnabled(true);
    app.RunFrames();
    // The quality value 2 from the second entry gives three quarters of the screen, 64 * 0.75 =
    // 48.
    EXPECT_EQ(Reflection()->Width(), 48);
}

TEST_F(RenderingTest, RefractionShowsWhatIsBehindItThroughOneBufferForEachCamera) {
    const auto camera = AddCamera()->GetComponent<Engine::Camera>();
    AddQuad("#ff0", "position: [1, 0, 1], scale: [2, 9, 1]");
    const auto glass = app.Spawn(R"({rotation: [0, 45, 0], scale: 4, Refraction: {shader: Unlit},
        MeshRenderer: {mesh: Quad, material: {shader: Refractive, color: '#0ff', floats: {_Distortion: 1}}}})");
    // The yellow quad spans x from 0 to 2 at depth 5, which appears as 0 to 1.6 in the plane z =
    // 0. Yellow can only be seen at -0.3 because the glass shifts the image, and the glass colour
    // turns it green. Farther left there is nothing behind the glass, and at a height of 3 the
    // view passes above it.
    EXPECT_THAT(At(-0.3f, 0), LooksLike(Color::Green));
    EXPECT_THAT(At(-1, 0), LooksLike(Color::Black, 20));
    EXPECT_THAT(At(0.3f, 3), LooksLike(Color::Yellow));
    EXPECT_EQ(camera->CommandBuffers(Engine::CameraEvent::AfterSkybox).size(), 1u);

    const auto materials = Living<Material>();
    Engine::Destroy(glass->GetComponent<Refraction>());
    EXPECT_EQ(Living<Material>(), materials - 1);
    EXPECT_EQ(Living<RenderTexture>(), 0);
    // The buffer is checked after Living has run its frames, because the component is only then
    // really gone.
    EXPECT_TRUE(camera->CommandBuffers(Engine::CameraEvent::AfterSkybox).empty());
}

TEST_F(RenderingTest, ACubeMapMirrorsTheSurroundingsAtTheQualityLevelsSize) {
    AddCamera();
    AddQuad("#f00", "position: [0, 9, 0], rotation: [-90, 0, 0], scale: 18");
    const auto behind = AddQuad("#0f0", "position: [0, 0, -9], rotation: [0, 180, 0], scale: 18");
    const auto quality = app.Spawn("GameQualitySettings: {forcedQualityLevel: 4}")->GetComponent<GameQualitySettings>();
    const auto ball = app.Spawn(R"({name: Ball, scale: 4,
        MeshRenderer: {mesh: Sphere, material: {shader: Reflective/Cube, floats: {_Reflectivity: 1}}},
        GenerateReflectionCubemap: {useRealtimeReflection: true, textureSize: 0, renderers: [.]}})");
    const auto cube = [&] { return ball->GetComponent<Renderer>()->GetMaterial()->GetTexture("_Cube"); };
    // Captures are made after the engine is back at level 2, so only the frames run here see the
    // level under test.
    const auto runAt = [&](int level) {
        quality->forcedQualityLevel = level;
        quality->ApplyForcedQualitySettings();
        app.RunFrames();
        Engine::QualitySettings::SetLevel(2);
    };
    runAt(4);
    EXPECT_THAT(At(0, 0), LooksLike(Color::Green));
    // Near the upper rim the sphere sends the view almost straight up to the red quad, whereas its
    // centre reflects the green one behind the camera.
    EXPECT_THAT(At(0, 1.7f), LooksLike(Color::Red, 30));
    EXPECT_EQ(cube()->Width(), 64);
    // With a textureSize of 0 the level decides: 64 pixels at level 4 and 128 at level 5.
    runAt(5);
    EXPECT_EQ(cube()->Width(), 128);
    behind->SetActive(false);
    runAt(3);
    // The green quad is hidden, yet still reflected: at level 3 the cube map is not drawn again
    // and keeps its last content.
    EXPECT_THAT(At(0, 0), LooksLike(Color::Green));

    Engine::Destroy(ball->GetComponent<GenerateReflectionCubemap>());
    EXPECT_EQ(Living<RenderTexture>(), 0);
    EXPECT_TRUE(ball->Children().empty());
}

TEST_F(RenderingTest, TheQualityComponentSetsItsCamerasAndLightsForTheLevel) {
    const auto root = app.Spawn(R"({Camera: {}, ReflectionFx: {}, Light: {},
                                    GameQualitySettings: {cameras: [.], lights: [.], forcedQualityLevel: 5}})");
    const auto quality = root->GetComponent<GameQualitySettings>();
    const auto reflection = root->GetComponent<ReflectionFx>();
    EXPECT_TRUE(app.Logged(Engine::LogLevel::Info, "64x64 need"));
    EXPECT_EQ(reflection->QualitySetting(), ReflectionFx::Quality::High);
    EXPECT_EQ(root->GetComponent<Engine::Camera>()->GetDepthTextureMode(), Engine::DepthTextureMode::DepthNormals);
    EXPECT_EQ(root->GetComponent<Engine::Light>()->shadowStrength, 0.75f);

    // The settings are altered while the level stays at 5, so applying the same level again has to
    // restore them.
    const float shadowDistance = std::exchange(Engine::QualitySettings::Current().shadowDistance, 1);
    Engine::QualitySettings::Current().anisotropicFiltering = Engine::AnisotropicFiltering::Disable;
    quality->ApplyForcedQualitySettings();
    EXPECT_EQ(Engine::QualitySettings::Current().shadowDistance, shadowDistance);
    EXPECT_EQ(Engine::QualitySettings::Current().anisotropicFiltering, Engine::AnisotropicFiltering::ForceEnable);

    Engine::Screen::SetSize(8000, 8000);
    // A level of -1 is reported as invalid and one is chosen instead. With a screen of 8000 by
    // 8000 this is level 0, which also turns the reflection off and lowers the shadow strength.
    quality->forcedQualityLevel = -1;
    quality->ApplyForcedQualitySettings();
    EXPECT_TRUE(app.Logged(Engine::LogLevel::Info, "forcedQualityLevel invalid"));
    EXPECT_EQ(Engine::QualitySettings::Level(), 0);
    EXPECT_FALSE(reflection->IsEnabled());
    EXPECT_EQ(root->GetComponent<Engine::Light>()->shadowStrength, 0.65f);
}

}  // namespace
}  // namespace Kavo::Rendering
