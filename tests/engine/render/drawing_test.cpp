/*
 * Draws small scenes into a 64 by 64 offscreen picture and compares single pixels, draw statistics
 * or the textures' device state with what the scene should give. The fixture supplies an
 * orthographic camera, and tests add unlit quads, so a pixel shows the material's colour without
 * any lighting. Each read through the fixture captures a new picture, so a change to the scene
 * shows in the next read, and statistics have to be read after a capture. Batches, which reach the
 * renderer through a registered source and not through scene objects, are tested by a small source
 * of their own.
 */
#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/encoded_picture.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_data.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/rendering.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

using Testing::LooksLike;

// The camera looks along z at the square from -4 to 4, eight pixels to a unit.
class DrawingTest : public testing::Test {
protected:
    // Level 2 does not smooth edges, so a pixel beside an edge keeps a pure colour; tests about
    // smoothing set their own level.
    DrawingTest() { QualitySettings::SetLevel(2); }

    // Both arguments are pasted into the YAML as the inside of a mapping, so they are bare "key:
    // value" lists without braces. The quad is one unit wide before scaling: the default placement
    // covers -2 to 2. A placement that is given replaces the default scale as well.
    Handle<Renderer> AddQuad(std::string_view material, std::string_view placement = "scale: 4") {
        return app
            .Spawn(fmt::format("{{{}, MeshRenderer: {{mesh: Quad, material: {{shader: Unlit, {}}}}}}}", placement,
                               material))
            ->GetComponent<Renderer>();
    }

    // Position (2, 0) reads pixel (48, 32). A coordinate of 4 would give 64, one past the last
    // pixel.
    Color32 At(float x, float y) { return screen.Capture().At(Math::ToInt(32 + x * 8), Math::ToInt(32 + y * 8)); }

    // The order of these members matters: the camera is spawned through app while the fixture is
    // being built, and the screen is torn down before the application.
    Testing::TestApplication app;
    Testing::Offscreen screen{64, 64};
    Handle<Camera> camera =
        app.Spawn("{position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 4, clearFlags: SolidColor}}")
            ->GetComponent<Camera>();
};

TEST_F(DrawingTest, NearerThingsHideFartherOnesAndBlendedOnesAreLaidOverBoth) {
    // The blended quad is spawned first, so the result cannot come from the order of creation. Its
    // alpha of 0x88 is 136, which leaves 255 - 136 = 119 of the red beneath it.
    AddQuad("color: '#00f8', blend: Alpha", "position: [2, 0, -2], scale: 2");
    AddQuad("color: '#f00'", "position: [-1, 0, -1], scale: 8");
    AddQuad("color: '#0f0'", "position: [0, 0, 1], scale: 9");

    EXPECT_THAT(At(0, 0), LooksLike(Color::Red));
    EXPECT_THAT(At(3.5f, 0), LooksLike(Color::Green));
    EXPECT_THAT(At(2, 0), LooksLike({119, 0, 136}));
}

TEST_F(DrawingTest, BlendedThingsGoByLayerThenOrderThenDistance) {
    AddQuad("color: '#f00', blend: Alpha", "position: [0, 0, -1]");
    const Handle<Renderer> far = AddQuad("color: '#0f0', blend: Alpha");
    EXPECT_THAT(At(0, 0), LooksLike(Color::Red));
    far->SetSortingOrder(1);
    EXPECT_THAT(At(0, 0), LooksLike(Color::Green));

    app.Spawn("Environment: {sortingLayers: [Back, Default]}");
    // The order of 1 is still set, yet green now lies beneath red, because the layer is compared
    // before the order.
    far->SetSortingLayerName("Back");
    EXPECT_THAT(At(0, 0), LooksLike(Color::Red));
}

TEST_F(DrawingTest, BacksAreCulledAndAMirroredThingKeepsItsFront) {
    AddQuad("color: '#f00'", "position: [-2, 0, 0], rotation: [0, 180, 0]");
    AddQuad("color: '#f00'", "position: [2, 0, 0], scale: [-1, 1, 1]");
    EXPECT_THAT(At(-2, 0), LooksLike(Color::Black));
    EXPECT_THAT(At(2, 0), LooksLike(Color::Red));
}

TEST_F(DrawingTest, ALaterCameraDrawsItsOwnLayersIntoItsOwnViewport) {
    AddQuad("color: '#f00'", "scale: 8");
    AddQuad("color: '#0f0'", "layer: UI, position: [0, 0, 5], scale: [40, 1, 1]");
    camera->SetCullingMask(LayerMask::Of(DefaultLayer));
    // Depth 1 draws this camera after the fixture's. Clearing only depth keeps the red already
    // drawn wherever the green strip does not reach, as at (2, 3).
    app.Spawn("Camera: {depth: 1, cullingMask: UI, clearFlags: Depth, viewport: [0.5, 0, 0.5, 1]}");

    EXPECT_THAT(At(2, 0), LooksLike(Color::Green));
    EXPECT_THAT(At(2, 3), LooksLike(Color::Red));
    EXPECT_THAT(At(-2, 0), LooksLike(Color::Red));
}

TEST_F(DrawingTest, CopiesShareADrawCallAndWhatIsOutOfViewHasNone) {
    for (const int x : {-2, 0, 2, 50})
        app.Spawn(fmt::format("{{position: [{}, 0, 0], MeshRenderer: {{mesh: Cube}}}}", x));
    EXPECT_THAT(At(2, 0), Not(LooksLike(Color::Black)));
    // The counts belong to the picture just captured: three cubes in view, 12 triangles each, and
    // nothing for the one at x = 50.
    EXPECT_EQ(Rendering::Statistics().drawCalls, 1);
    EXPECT_EQ(Rendering::Statistics().triangles, 3 * 12);
}

TEST_F(DrawingTest, TexturesAreUprightAndFollowChanges) {
    const Handle<Texture> texture = Texture::Create(1, 2, TextureFormat::Alpha8);
    // Point filtering keeps the two texels from mixing, so each half of the quad shows exactly one
    // of them.
    texture->filterMode = FilterMode::Point;
    const Handle<Material> material = AddQuad("color: '#ff0', blend: Alpha")->GetMaterial();
    material->SetMainTexture(texture);
    EXPECT_THAT(At(0, 1), LooksLike(Color::Black));

    // Row 1 is the upper one: the top half turns opaque and takes its yellow from the material,
    // since the texture carries only alpha.
    texture->SetPixels(0, 1, 1, 1, std::array<std::uint8_t, 1>{255});
    EXPECT_THAT(At(0, 1), LooksLike(Color::Yellow));
    EXPECT_THAT(At(0, -1), LooksLike(Color::Black));
    // At y = -1 the quad samples v = 0.25; an offset of 0.5 moves that to 0.75, into the opaque
    // row.
    material->SetTextureOffset("_MainTex", {0, 0.5f});
    EXPECT_THAT(At(0, -1), LooksLike(Color::Yellow));
    EXPECT_THROW(texture->SetPixels(0, 2, 1, 1, std::array<std::uint8_t, 1>{}), std::out_of_range);
}

TEST_F(DrawingTest, AShrunkenPictureShowsTheMeanOfItsPixels) {
    Picture stripes(200, 120, Color::Red);
    for (int y = 0; y < stripes.Height(); ++y) {
        for (int x = 1; x < stripes.Width(); x += 2) stripes.At(x, y) = Color32(Color::Blue);
    }
    // The quad is 32 pixels wide, so about six one-pixel stripes fall on each pixel. Picking
    // single texels would give pure red or blue instead of the even mixture.
    const Handle<Texture> texture = Texture::Create(stripes);
    AddQuad("color: '#fff'")->GetMaterial()->SetMainTexture(texture);
    EXPECT_THAT(At(0, 0), LooksLike(Color32(128, 0, 128), 8));
}

TEST_F(DrawingTest, APictureLeftUndrawnLeavesTheDeviceAndIsDecodedAgainWhenItIsNext) {
    const std::vector<std::uint8_t> png = Picture(2, 2, Color::Green).EncodePng();
    const Handle<Texture> texture = EncodedPicture::MakeTexture(std::make_shared<EncodedPicture>(png, "green.png"));
    const Handle<Renderer> quad = AddQuad("color: '#fff'");
    quad->GetMaterial()->SetMainTexture(texture);
    EXPECT_THAT(At(0, 0), LooksLike(Color::Green));
    // Lets time pass, then draws frames with rendering switched on and suspends it again.
    // Capturing works while suspended, as the last check shows.
    const auto drawAfter = [this](float seconds) {
        app.RunSeconds(seconds);
        Rendering::SetSuspended(false);
        app.RunFrames();
        Rendering::SetSuspended(true);
    };

    // With the quad disabled the drawn frames do not use the texture. It is still on the device
    // after the first 20 seconds and gone after 40.
    quad->SetEnabled(false);
    drawAfter(20);
    EXPECT_TRUE(texture->IsOnDevice());
    drawAfter(20);
    EXPECT_FALSE(texture->IsOnDevice());
    quad->SetEnabled(true);
    EXPECT_THAT(At(0, 0), LooksLike(Color::Green));
}

TEST_F(DrawingTest, APictureDrawnOnlySmallLeavesItsLargestLevelOffTheDeviceUntilItIsDrawnLarger) {
    Picture checks(128, 128, Color::Red);
    for (int y = 0; y < checks.Height(); ++y) {
        // The starting column alternates from row to row, so any two by two block holds two red
        // and two blue texels and each smaller level has the same mean. The colour therefore
        // cannot tell the levels apart; only IsWholeOnDevice can.
        for (int x = (y + 1) % 2; x < checks.Width(); x += 2) checks.At(x, y) = Color32(Color::Blue);
    }
    const auto picture = std::make_shared<EncodedPicture>(checks.EncodePng(), "checks.png");
    const Handle<Texture> texture = EncodedPicture::MakeTexture(picture);
    // At scale 1 the quad covers 8 pixels of a 128 texel picture; at scale 4, further down, it
    // covers 32 and the whole picture is wanted.
    const Handle<Renderer> quad = AddQuad("color: '#fff'", "scale: 1");
    quad->GetMaterial()->SetMainTexture(texture);
    const Handle<Mesh> mesh = Mesh::Create(MeshData::Quad());
    mesh->far = Mesh::Create(MeshData::Quad());
    quad->GetComponent<MeshHolder>()->SetSharedMesh(mesh);

    EXPECT_THAT(At(0, 0), LooksLike(Color32(128, 0, 128), 8));
    EXPECT_TRUE(texture->IsOnDevice());
    EXPECT_FALSE(texture->IsWholeOnDevice());

    quad->GetTransform().SetLocalScale(Vector3(4));
    EXPECT_THAT(At(0, 0), LooksLike(Color32(128, 0, 128), 8));
    EXPECT_TRUE(texture->IsWholeOnDevice());
    quad->GetTransform().SetLocalScale(Vector3(1));
    EXPECT_THAT(At(0, 0), LooksLike(Color32(128, 0, 128), 8));
    EXPECT_TRUE(texture->IsWholeOnDevice()) << "a whole copy stays whole until it leaves the device";
}

TEST_F(DrawingTest, APictureDecodedAheadIsShownAfterItsPixelsHaveWaitedTooLong) {
    const auto picture = std::make_shared<EncodedPicture>(Picture(2, 2, Color::Green).EncodePng(), "green.png");
    // Decoding starts before anything draws the picture. The quad then stays disabled for 31
    // seconds, so the decoded pixels find no use, and the right colour at the end must not depend
    // on their still being there.
    picture->DecodeAhead();
    const Handle<Renderer> quad = AddQuad("color: '#fff'");
    quad->GetMaterial()->SetMainTexture(EncodedPicture::MakeTexture(picture));
    quad->SetEnabled(false);
    Rendering::SetSuspended(false);
    app.RunSeconds(31);
    quad->SetEnabled(true);
    EXPECT_THAT(At(0, 0), LooksLike(Color::Green));
}

TEST_F(DrawingTest, AChangedMeshIsDrawnAnewAndAnUnsoundOneNotAtAll) {
    const Handle<Mesh> mesh = Mesh::Create(MeshData::Quad());
    AddQuad("color: '#fff'")->GetComponent<MeshHolder>()->SetSharedMesh(mesh);
    EXPECT_THAT(At(0, 0), LooksLike(Color::White));
    mesh->SetColors(std::vector(4, Color::Cyan));
    EXPECT_THAT(At(0, 0), LooksLike(Color::Cyan));
    // A quad has four corners, so index 4000 points far outside the vertices. The first triangle
    // is sound, but the centre still has to be black.
    mesh->SetTriangles({0, 2, 3, 0, 3, 4000});
    EXPECT_THAT(At(0, 0), LooksLike(Color::Black));
}

TEST_F(DrawingTest, ACameraWithATargetTextureFeedsAMaterialInTheSameFrame) {
    const Handle<RenderTexture> texture = RenderTexture::Create(8, 8);
    // The empty mask leaves only the background colour in the texture. Depth 5 would put this
    // camera after the fixture's, yet the quad shows cyan in the same capture, so cameras with a
    // target have to be drawn before the picture that uses them.
    const auto feed = app.Spawn("Camera: {depth: 5, cullingMask: [], clearFlags: SolidColor, backgroundColor: '#0ff'}")
                          ->GetComponent<Camera>();
    feed->SetTargetTexture(texture);
    AddQuad("color: '#fff'")->GetMaterial()->SetMainTexture(texture);
    EXPECT_THAT(At(0, 0), LooksLike(Color::Cyan));

    feed->SetEnabled(false);
    feed->SetBackgroundColor(Color::Red);
    // A disabled camera takes no part in a capture but still draws when asked directly.
    feed->Render();
    EXPECT_THAT(texture->ReadPixels().At(4, 4), LooksLike(Color::Red));
}

TEST_F(DrawingTest, ShadersFallBackAboveTheMaximumLevelAndAreLoggedOnceWhenBroken) {
    const std::string vertex = "void main() { gl_Position = ToClip(ToWorld()); }";
    const Handle<Material> material = AddQuad("color: '#f00'")->GetMaterial();
    material->SetShader(Shader::Define({.name = "Fine",
                                        .vertex = vertex,
                                        .fragment = "void main() { fragment = vec4(1.0); }",
                                        .lod = 400,
                                        .fallback = "Unlit"}));
    EXPECT_THAT(At(0, 0), LooksLike(Color::White));
    // The shader's lod of 400 is now over the limit, so its fallback draws. Red comes from the
    // material's own colour, which the first shader ignored in favour of constant white.
    Shader::SetGlobalMaximumLod(300);
    EXPECT_THAT(At(0, 0), LooksLike(Color::Red));

    material->SetShader(Shader::Find("Nothing"));
    EXPECT_THAT(At(0, 0), LooksLike(Color::Magenta));
    material->SetShader(Shader::Define({.name = "Broken", .vertex = vertex, .fragment = "nonsense"}));
    screen.Capture();
    screen.Capture();
    // Two captures with the broken shader leave one error, and the count spans the whole test, so
    // the unknown shader before it adds none.
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

TEST_F(DrawingTest, TheSkyDeepensUpwardsBehindEverything) {
    camera->SetOrthographic(false);
    camera->SetClearFlags(CameraClearFlags::Skybox);
    // The quad is 910 units away and covers just the middle of the picture, which leaves the sky
    // free at the two points compared below.
    AddQuad("color: '#f00'", "position: [0, 0, 900], scale: 100");
    EXPECT_THAT(At(0, 0), LooksLike(Color::Red));
    EXPECT_LT(At(3, 3.5f).r + 50, At(3, 0).r);
}

TEST_F(DrawingTest, TheHigherLevelsSmoothEdges) {
    // The tilt makes the edges cut across pixels; upright edges could line up with the pixel grid
    // and show no greys at any level.
    AddQuad("color: '#fff'", "rotation: 20, scale: 5");
    const auto countGreys = [&](int level) {
        QualitySettings::SetLevel(level);
        const Picture picture = screen.Capture();
        return std::ranges::count_if(picture.Pixels(), [](Color32 pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    EXPECT_EQ(countGreys(2), 0);
    EXPECT_GT(countGreys(3), 50);
    EXPECT_GT(countGreys(5), 50);
}

// A tilted red square.
struct Badge : BatchSource {
    // Registers its own address, so a badge has to stay where it was built until the destructor
    // removes it.
    Badge(const Camera* camera, Vector3 position, float size) : camera(camera) {
        group = {Mesh::Create(MeshData::Quad()), batches, Trs(position, FromEuler(0, 0, 20), Vector3(size))};
        group.mesh->SetColors(std::vector(4, Color::Red));
        Rendering::AddSource(this);
    }

    ~Badge() { Rendering::RemoveSource(this); }

    // Called for each camera and also with null for the overlay, so a badge answers only the one
    // it was made for and is not drawn twice.
    void SubmitBatches(const Camera* asking, std::vector<BatchGroup>& groups) override {
        if (asking == camera) groups.push_back(group);
    }

    // Null stands for the overlay, where positions and sizes are in pixels and not in world units.
    const Camera* camera;
    std::array<Batch, 1> batches;
    BatchGroup group;
};

TEST_F(DrawingTest, BatchesCoverTheSceneUnfilteredAndSortAmongBlendedThings) {
    QualitySettings::SetLevel(3);
    // This quad is nearer to the camera than the badge, yet the badge must show: batches are not
    // hidden by depth.
    AddQuad("color: '#00f'", "position: [0, 0, -5], scale: 9");
    const Badge inCamera(camera.Get(), {-2, 0, 0}, 2), inOverlay(nullptr, {48, 32, 0}, 16);
    const Picture picture = screen.Capture();
    EXPECT_THAT(picture.At(16, 32), LooksLike(Color::Red));
    EXPECT_THAT(picture.At(48, 32), LooksLike(Color::Red));
    // Level 3 smooths the edges of ordinary meshes. The badges are tilted, so one mixed pixel here
    // would mean that their edges were smoothed too.
    EXPECT_THAT(picture.Pixels(), Each(AnyOf(LooksLike(Color::Red), LooksLike(Color::Blue))));

    const Handle<Renderer> veil = AddQuad("color: '#0f0', blend: Alpha", "position: [0, 0, -6], scale: 9");
    veil->SetSortingOrder(-1);
    EXPECT_THAT(At(-2, 0), LooksLike(Color::Red));
    veil->SetSortingOrder(1);
    EXPECT_THAT(At(-2, 0), LooksLike(Color::Green));
    // The overlay comes after the whole scene, so the veil's order does not reach it.
    EXPECT_THAT(At(2, 0), LooksLike(Color::Red));
}

TEST(GraphicsDeviceTest, DrawingResumesOnANewDevice) {
    Testing::TestApplication app;
    app.Spawn("Camera: {}");
    app.Spawn("{position: [0, 0, 2], MeshRenderer: {mesh: Quad, material: {shader: Unlit, color: '#f00'}}}");
    for (int device = 0; device < 2; ++device) {
        EXPECT_EQ(Rendering::CaptureScreen().Width(), 0);
        // The temporary Offscreen ends with this statement and takes its device along, so the
        // second round starts without one, and the mesh and material have to be set up again on a
        // new device.
        EXPECT_THAT(Testing::Offscreen().Capture().At(32, 32), LooksLike(Color::Red));
    }
}

}  // namespace
}  // namespace Engine
