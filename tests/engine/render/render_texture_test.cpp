/*
 * Renders a small scene offscreen and reads back single pixels to check image effects, depth
 * textures, replacement shaders, command buffers, cubemaps and temporary textures. The tests share
 * one camera and one red quad. Most hang a CopyingEffect on the camera, whose material from
 * Computing turns what the test wants to know into a colour. A capture of the 32 by 32 screen then
 * shows that colour at a pixel inside or outside the quad.
 */
#include "engine/render/camera.hpp"
#include "engine/render/command_buffer.hpp"
#include "engine/render/cubemap.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/quality_settings.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

using Testing::LooksLike;

// A material for copies, whose result is that expression of `uv`.
Handle<Material> Computing(std::string_view declarations, std::string_view expression) {
    // The vertex shader passes positions on without any matrix, so it suits the mesh of a full
    // copy but not one placed in the scene. Doubled braces are fmt's way to write a single one.
    return Material::Create(Shader::Define(
        {.name = std::string(expression),
         .vertex = "out vec2 uv; void main() { gl_Position = vec4(aPosition, 1.0); uv = aUv; }",
         .fragment = fmt::format("{} in vec2 uv; void main() {{ fragment = {}; }}", declarations, expression)}));
}

struct CopyingEffect : ImageEffect {
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        // An effect without a material stands for one that fails in the middle of the chain.
        if (!material) throw std::runtime_error("no material");
        CopyTexture(source, destination, material);
    }

    Handle<Material> material;
};

// A red quad fills the top right quarter of the camera's picture, 5 in front of it.
struct RenderTextureTest : testing::Test {
    void AddEffect(Handle<Material> material) {
        camera->GetSceneObject().AddComponent<CopyingEffect>()->material = material;
    }

    Testing::TestApplication app;
    Testing::Offscreen screen{32, 32};
    // With a field of view of 90 degrees the camera sees from -5 to 5 at distance 5. The quad, 10
    // wide around (5, 5), spans 0 to 10 there and so covers pixels 16 to 31 both ways.
    Handle<Camera> camera = app.Spawn("Camera: {fieldOfView: 90, clearFlags: SolidColor}")->GetComponent<Camera>();
    Handle<Renderer> quad =
        app.Spawn(
               "{position: [5, 5, 5], scale: 10, MeshRenderer: {mesh: Quad, material: {shader: Unlit, color: '#f00'}}}")
            ->GetComponent<Renderer>();
};

TEST_F(RenderTextureTest, EffectsRunInOrderInsideTheViewportWhateverSmoothsTheEdges) {
    // The viewport is pixels 16 to 31 across and 0 to 15 up. In it the quad fills 24 to 31 across
    // and 8 to 15 up, so (28, 12) is on it, (28, 4) beside it and (28, 28) outside the viewport.
    camera->SetViewport({0.5f, 0, 0.5f, 0.5f});
    // The swizzle turns red into green, and the last effect adds red, which gives yellow. In the
    // opposite order the result would be green. The failing effect between them must not break the
    // chain.
    AddEffect(Computing("", "texture(_MainTex, uv).brga"));
    AddEffect(nullptr);
    AddEffect(Computing("", "texture(_MainTex, uv) + vec4(1.0, 0.0, 0.0, 0.0)"));
    for (const int level : {2, 3, 4}) {
        QualitySettings::SetLevel(level);
        const Picture picture = screen.Capture();
        EXPECT_THAT(picture.At(28, 12), LooksLike(Color::Yellow)) << level;
        EXPECT_THAT(picture.At(28, 4), LooksLike(Color::Red)) << level;
        EXPECT_THAT(picture.At(28, 28), LooksLike(Color::Black)) << level;
        EXPECT_TRUE(app.LoggedError("no material"));
    }
}

TEST_F(RenderTextureTest, TheDepthTextureHoldsDistancesAndNormals) {
    camera->SetDepthTextureMode(DepthTextureMode::DepthNormals);
    AddEffect(Computing("uniform highp sampler2D _CameraDepthNormalsTexture;",
                        "texture(_CameraDepthNormalsTexture, uv).rgaa * vec4(0.1, 1.0, -1.0, 0.0)"));
    // Red is the distance 5 * 0.1, about 128 of 255. Green is the second channel, 0, and blue is
    // the last one, -1 for a quad that faces the camera, times -1.
    EXPECT_THAT(screen.Capture().At(24, 24), LooksLike({128, 0, 255}));
    // Where nothing is drawn red is full, so the distance there is at least 10, and the other two
    // channels are 0.
    EXPECT_THAT(screen.Capture().At(8, 8), LooksLike(Color::Red));
    // The texture is bound as a global just for the camera's own rendering and must not stay
    // behind.
    EXPECT_FALSE(Shader::Globals().FindTexture("_CameraDepthNormalsTexture"));
}

TEST_F(RenderTextureTest, AReplacementShaderDrawsOnlyThingsOfItsRenderType) {
    camera->SetReplacementShader(Shader::Find("Hidden/Missing"));
    // A shader name that is not found gives one that draws magenta, which makes the replacement
    // visible.
    EXPECT_THAT(screen.Capture().At(24, 24), LooksLike(Color::Magenta));
    // Blending changes the quad's render type, so the replacement no longer applies to it and it
    // is left out, not drawn with its own shader.
    quad->GetMaterial()->blend = BlendMode::Alpha;
    EXPECT_THAT(screen.Capture().At(24, 24), LooksLike(Color::Black));
}

TEST_F(RenderTextureTest, ACommandBufferSeesThePictureAsItIsAtItsMoment) {
    // The finished picture has the quad in both rounds. The effect therefore shows the copy that
    // the buffer kept, which tells the two moments apart.
    AddEffect(Computing("uniform sampler2D _Kept;", "texture(_Kept, uv)"));
    const auto commands = std::make_shared<CommandBuffer>("Keep");
    commands->GetTemporaryTexture("Copy");
    commands->Copy(nullptr, "Copy");
    commands->SetGlobalTexture("_Kept", "Copy");
    for (const auto& [event, color] :
         {std::pair(CameraEvent::BeforeOpaque, Color::Black), std::pair(CameraEvent::AfterOpaque, Color::Red)}) {
        camera->AddCommandBuffer(event, commands);
        EXPECT_THAT(screen.Capture().At(24, 24), LooksLike(color));
        // The same buffer serves both events, so it has to leave the first before it joins the
        // second.
        camera->RemoveCommandBuffer(commands);
    }
}

TEST_F(RenderTextureTest, ACubeShowsEachThingInItsOwnDirection) {
    const Handle<RenderTexture> cube = RenderTexture::Create({.width = 16, .depthBits = 16, .cube = true});
    // The y of a world direction is turned over to sample the cube.
    const Handle<Material> look =
        Computing("uniform samplerCube _Cube; uniform vec3 _Way;", "texture(_Cube, _Way * vec3(1.0, -1.0, 1.0))");
    const TemporaryTexture result({1, 1});
    const auto seen = [&](Handle<Texture> texture, Vector3 way) {
        look->SetTexture("_Cube", texture).SetVector("_Way", {way, 0});
        // The source is a mere filler, since the material samples the cube and ignores _MainTex.
        CopyTexture(*Texture::White(), *result, look);
        return result->ReadPixels().At(0, 0);
    };
    for (int face = 0; face < CubeFaceCount; ++face) {
        const Quaternion turn = Cubemap::FaceRotation(face);
        // Seen along each face the quad spans 1 to 3 across and 2 to 4 up at distance 5. It sits
        // off the centre so that an upside-down face would put red at (2, -3, 5), where black is
        // expected.
        quad->GetTransform().SetWorldPlacement({turn * Vector3(2, 3, 5), turn, Vector3(2)});
        camera->RenderToCubemap(*cube);
        EXPECT_THAT(seen(cube, turn * Vector3(2, 3, 5)), LooksLike(Color::Red)) << face;
        EXPECT_THAT(seen(cube, turn * Vector3(2, -3, 5)), LooksLike(Color::Black)) << face;
    }
    EXPECT_FALSE(camera->TargetTexture());

    // One face is given, a render texture of 2 by 3 with nothing drawn into it, and it answers for
    // the right side in black. Directions without a face read white.
    const auto fixed = app.Load<Cubemap>("{type: Cubemap, faces: [{type: RenderTexture, width: 2, height: 3}]}");
    EXPECT_THAT(seen(fixed, Axis::Right), LooksLike(Color::Black));
    EXPECT_THAT(seen(fixed, Axis::Left), LooksLike(Color::White));
}

TEST_F(RenderTextureTest, ATemporaryTextureIsLentAgainAndDestroyedOnceIdle) {
    // The temporary goes back at the end of this statement, while the handle still points at the
    // idle texture. A width of 0 is raised to 1.
    const Handle<RenderTexture> first = *TemporaryTexture({0, 8}, FilterMode::Point);
    EXPECT_EQ(first->Width(), 1);
    {
        // Both are lent at once, so the second cannot be the same texture. The reused one must
        // also drop the Point filter of its last borrower.
        const TemporaryTexture again({0, 8}), another({0, 8});
        EXPECT_EQ(&*again, first.Get());
        EXPECT_NE(&*another, first.Get());
        EXPECT_EQ(again->filterMode, FilterMode::Bilinear);
        // Ten frames destroy an idle texture, as the end shows, but not one that is still lent.
        app.RunFrames(10);
        EXPECT_TRUE(first);
    }
    app.RunFrames(10);
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace Engine
