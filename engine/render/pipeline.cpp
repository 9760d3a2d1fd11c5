/*
 * Draws a frame: first the cameras, with the chosen kind of edge smoothing, then the overlay on
 * top. For each camera, DrawCamera notifies and collects the visible renderers, prepares shadows
 * and an optional depth texture, and paints opaque, sky, blended and flat draws in that order,
 * with command buffers in between and image effects at the end. All painting shares one painter,
 * so whatever starts a pass of its own makes the caller begin its pass again. With the filter,
 * screenStandIn and filterOnto track whether the cameras still draw into the unfiltered texture or
 * already onto the screen.
 */
#include "engine/render/pipeline.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/command_buffer.hpp"
#include "engine/render/encoded_picture.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/projector.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/stage.hpp"

namespace Engine {
namespace {

constexpr int SamplesPerPixel = 4;
// Overlay geometry further than this from z = 0, on either side, is clipped.
constexpr float OverlayDepth = 10000;

bool Sees(const Camera& camera, const Frustum& frustum, const auto& thing) {
    return camera.CullingMask().Contains(thing.GetSceneObject().Layer()) && frustum.Touches(thing.GetBounds());
}

// The notices go out before anything is collected, so their handlers may change the scene or draw other cameras.
std::vector<Handle<Renderer>> NotifyVisibleRenderers(Camera& camera) {
    const Frustum frustum(camera.GetView().ViewProjection());
    // Handles rather than pointers, because a handler may destroy renderers that are still to be
    // notified.
    std::vector<Handle<Renderer>> visible;
    for (Renderer* renderer : Service<Stage>().renderers) {
        if (Sees(camera, frustum, *renderer)) visible.emplace_back(renderer);
    }
    for (const Handle<Renderer>& renderer : visible) {
        if (renderer) Guarded(renderer.Get(), [&] { renderer->onWillRender(camera); });
    }
    // Handlers may also have disabled renderers, even ones notified earlier, so the list is
    // checked again at the end.
    std::erase_if(visible,
                  [](const Handle<Renderer>& renderer) { return !renderer || !renderer->IsActiveAndEnabled(); });
    return visible;
}

bool ShowsShadows(const Camera& camera) {
    const Handle<Shader> replacement = camera.ReplacementShader();
    return camera.GetRenderingPath() != RenderingPath::VertexLit && (!replacement || replacement->Source().lit);
}

// With a skybox only depth is cleared, since the sky is painted over the colours later.
void Clear(const Camera& camera) {
    const CameraClearFlags flags = camera.ClearFlags();
    ClearTarget(flags == CameraClearFlags::SolidColor ? std::optional(camera.BackgroundColor()) : std::nullopt,
                flags != CameraClearFlags::Nothing);
}

// False when there were none.
bool RunCommands(const Camera& camera, CameraEvent event, CommandContext& context) {
    const auto buffers = camera.CommandBuffers(event);
    for (const auto& buffer : buffers) Guarded(&camera, [&] { buffer->Execute(context); });
    // Depends only on there being buffers, so the caller restores its pass even after one that
    // failed.
    return !buffers.empty();
}

std::vector<Handle<ImageEffect>> RunningEffects(const Camera& camera) {
    std::vector<Handle<ImageEffect>> effects = camera.GetSceneObject().GetComponents<ImageEffect>();
    std::erase_if(effects, [](const Handle<ImageEffect>& effect) { return !effect->IsActiveAndEnabled(); });
    return effects;
}

}  // namespace

// One triangle covers the whole viewport and is clipped to it. The uvs run from 0 to 2 while
// positions run from -1 to 3, so the corner (1, 1) gets uv (1, 1).
Pipeline::Pipeline()
    : screenTriangle(Mesh::Create({.vertices = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}},
                                   .uvs = {{0, 0}, {0, 2}, {2, 0}},
                                   .subMeshes = {{0, 1, 2}}})) {
    Application::Current().On(Phase::Draw).Add(this, &Pipeline::DrawFrame);
}

void Pipeline::DrawFrame() {
    const GraphicsDevice* device = GraphicsDevice::Current();
    if (!device || isSuspended) return;
    // Framebuffer 0 is the window's own.
    DrawScreen(device->IsOffscreen() ? Offscreen() : RenderTarget{0, Screen::Width(), Screen::Height()});
    Texture::ReleaseIdleCopies();
    EncodedPicture::ForgetStaleDecodes();
}

// Draws a fresh frame even while suspended, and gives an empty picture without a device.
Picture Pipeline::Capture() {
    if (!GraphicsDevice::Current()) return {};
    DrawScreen(Offscreen());
    Picture picture = Offscreen().ReadPixels();
    // Shaders and blending may leave any alpha in the target.
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

RenderTarget Pipeline::Offscreen() { return offscreen.Prepare(Screen::Width(), Screen::Height()); }

// The overlay comes after filtering or resolving, so it is never smoothed. Without renderers in
// the stage, smoothing is skipped altogether.
void Pipeline::DrawScreen(const RenderTarget& screen) {
    painter.statistics = {};
    switch (Service<Stage>().renderers.empty() ? AntiAliasing::Off : QualitySettings::Current().antiAliasing) {
        case AntiAliasing::Off: DrawCameras(screen); break;
        case AntiAliasing::Filter: DrawCamerasFiltered(screen); break;
        case AntiAliasing::Multisample: DrawCamerasMultisampled(screen); break;
    }
    DrawOverlay(screen);
}

void Pipeline::DrawCamerasFiltered(const RenderTarget& screen) {
    if (!unfiltered || unfiltered->Size() != Vector2(screen.width, screen.height)) {
        Destroy(unfiltered);
        unfiltered = RenderTexture::Create(screen.width, screen.height);
    }
    filterOnto = screen;
    // Also runs when drawing throws, so that no pending filter leaks into the next frame.
    const ScopeExit forget([this] { filterOnto.reset(); });
    DrawCameras(unfiltered->Target());
    // Still set only if no camera had to apply the filter early.
    if (filterOnto) ApplyFilter();
}

// Needs filterOnto to be set, and empties it, so the filter runs once per frame. From here on
// screenStandIn is the real screen, for the current camera and those after it.
void Pipeline::ApplyFilter() {
    screenStandIn = *std::exchange(filterOnto, std::nullopt);
    screenStandIn.Bind();
    // Only colours are carried over from the texture, so depth starts empty for later cameras.
    ClearTarget(std::nullopt, true);
    Stamp(*unfiltered, *Material::Plain("Hidden/SmoothEdges"));
}

// Samples can only be resolved into a buffer of the very same format, which a window's need not be.
void Pipeline::DrawCamerasMultisampled(const RenderTarget& screen) {
    const RenderTarget resolved = Offscreen();
    const RenderTarget fine = multisampled.Prepare(screen.width, screen.height, SamplesPerPixel);
    DrawCameras(fine);
    fine.CopyTo(resolved);
    // On an offscreen device the screen is the resolved buffer itself, and the copy would be onto
    // itself.
    if (resolved.framebuffer != screen.framebuffer) resolved.CopyTo(screen);
}

void Pipeline::DrawCameras(const RenderTarget& target) {
    const std::vector<Handle<Camera>> cameras = Camera::AllCameras();
    for (const Handle<Camera>& camera : cameras) {
        if (camera) camera->Render();
    }
    screenStandIn = target;
    screenStandIn.Bind();
    // Shows wherever no camera draws or clears, for instance outside their pixel rectangles.
    ClearTarget(Color::Black, true);
    for (const Handle<Camera>& camera : cameras) {
        // Passed by reference on purpose: when ApplyFilter reassigns screenStandIn, the camera's
        // target changes with it. The handles are tested again, as callbacks may destroy cameras
        // in between.
        if (camera && !camera->TargetTexture()) DrawCamera(*camera, screenStandIn);
    }
}

void Pipeline::DrawCamera(Camera& camera, const RenderTarget& target) {
    const std::vector<Handle<Renderer>> renderers = NotifyVisibleRenderers(camera);
    // Read only after the notices, whose handlers may move the camera.
    const View view = camera.GetView();
    const std::vector<Solid> solids = renderers.empty() ? std::vector<Solid>() : FindSolids();
    Lighting lighting = Lighting::SeenFrom(view.Eye());
    // Must precede Prepare, which receives this lighting.
    if (!ShowsShadows(camera)) lighting.shadowStrength = 0;
    shadowMap.Prepare(solids, view, painter, lighting);
    std::vector<Draw> draws = CollectDraws(camera, view, solids, renderers);
    // SortDraws gives the number of opaque draws at the front. With 5 opaque, 3 blended and 2
    // without depth test, the ranges are 0 to 4, 5 to 7 and 8 to 9.
    const auto blended = draws.begin() + SortDraws(draws);
    const auto flat = std::find_if(blended, draws.end(), [](const Draw& draw) { return !draw.state.depthTest; });

    const Rect pixels = camera.PixelRect();
    CommandContext context(target, pixels);
    // Painted before the camera's own pass begins, since it binds another target and uploads
    // another view.
    if (camera.GetDepthTextureMode() != DepthTextureMode::None)
        DrawDepthTexture(camera, view, {draws.begin(), blended}, context);
    const auto beginPass = [&] {
        target.Bind(pixels);
        painter.BeginPass(view, lighting);
    };
    const auto reach = [&](CameraEvent event) {
        // Commands may bind other targets or start passes, so the camera's pass is restored, but
        // only if there were any.
        if (RunCommands(camera, event, context)) beginPass();
    };

    beginPass();
    Clear(camera);
    reach(CameraEvent::BeforeOpaque);
    painter.Paint({draws.begin(), blended});
    reach(CameraEvent::AfterOpaque);
    // Follows the opaque draws but precedes the blended ones, which write no depth and would be
    // painted over by a later sky.
    if (camera.ClearFlags() == CameraClearFlags::Skybox) DrawSky(camera);
    reach(CameraEvent::AfterSkybox);
    painter.Paint({blended, flat});
    reach(CameraEvent::AfterTransparent);

    // Text must stay crisp and effects as they were made, so the filter goes no further than the first of either.
    const std::vector<Handle<ImageEffect>> effects = RunningEffects(camera);
    // A camera that draws into its own texture fails the framebuffer test and leaves the filter
    // pending.
    if ((flat != draws.end() || !effects.empty()) && filterOnto && target.framebuffer == screenStandIn.framebuffer) {
        ApplyFilter();
        // The stamp replaced the view and lighting, and target now names the screen, so both are
        // set anew.
        beginPass();
    }
    painter.Paint({flat, draws.end()});
    reach(CameraEvent::AfterEverything);
    if (!effects.empty()) ApplyEffects(effects, target, pixels);
}

// The camera's own sky wins, then the one in the settings, then a plain gradient.
void Pipeline::DrawSky(const Camera& camera) {
    Handle<Material> sky = camera.Skybox();
    if (!sky) sky = RenderSettings::Current().skybox;
    if (!sky) sky = Material::Plain("Sky/Gradient");
    painter.Paint(std::array{Draw{.mesh = screenTriangle.Get(), .material = sky.Get()}});
}

// Takes the draws by value, because their shaders and properties are replaced here while the
// camera still needs the originals.
void Pipeline::DrawDepthTexture(const Camera& camera, const View& view, std::vector<Draw> draws,
                                CommandContext& context) {
    const std::string name =
        camera.GetDepthTextureMode() == DepthTextureMode::Depth ? "_CameraDepthTexture" : "_CameraDepthNormalsTexture";
    // Column 2 of the transpose is the third row of worldToCamera. Its dot product with a world
    // position, w at 1, is the depth along the camera's z axis.
    const PropertyBlock depthPlane = PropertyBlock().SetVector("_DepthPlane", glm::transpose(view.worldToCamera)[2]);
    ReplaceShader(draws, *Shader::Find("Hidden/DepthNormals"));
    // The draws keep a pointer, so depthPlane must live until they are painted.
    for (Draw& draw : draws) draw.properties = &depthPlane;

    RenderTexture& texture =
        context.Borrow(name, {.depthBits = 24, .format = RenderTextureFormat::Float}, FilterMode::Point);
    texture.Target().Bind();
    // Pixels that nothing covers read as lying at the far plane.
    ClearTarget(Color(camera.FarClipPlane(), 0, 0, 0), true);
    painter.BeginPass(view);
    painter.Paint(draws);
    context.Publish(name, texture);
}

// Each effect reads the last good picture and writes a new one. If the second of three fails, its
// output is dropped and the third reads that of the first. The target is copied first and written
// only at the end.
void Pipeline::ApplyEffects(std::span<const Handle<ImageEffect>> effects, const RenderTarget& target,
                            const Rect& pixels) {
    TemporaryTexture picture = TemporaryTexture::CopyOf(target, pixels);
    for (const Handle<ImageEffect>& effect : effects) {
        TemporaryTexture next(picture->Shape());
        if (effect && Guarded(effect.Get(), [&] { effect->OnRenderImage(*picture, *next); })) picture = std::move(next);
    }
    // Effects may have bound targets of their own.
    target.Bind(pixels);
    Stamp(*picture, *Material::Plain("Hidden/Copy"));
}

// Replaces the painter's current pass, so a caller that goes on drawing must call BeginPass again.
void Pipeline::Stamp(Texture& texture, const Material& material, const PropertyBlock* properties) {
    Draw draw{.mesh = screenTriangle.Get(), .material = &material, .texture = texture, .properties = properties};
    draw.state.depthTest = false;
    painter.BeginPass({});
    painter.Paint(std::array{draw});
}

void Pipeline::DrawOverlay(const RenderTarget& screen) {
    const Vector2 size(screen.width, screen.height);
    // One unit is one pixel, with the origin at the bottom left: on a 1920 by 1080 screen, (1920,
    // 1080) is the top right corner.
    const View view{Matrix4(), glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -OverlayDepth, OverlayDepth)};
    std::vector<Draw> draws;
    AddBatchDraws(nullptr, view, draws);
    // The count of opaque draws is of no use here, since AddBatchDraws makes every opaque batch
    // blend.
    SortDraws(draws);

    screen.Bind();
    painter.BeginPass(view);
    painter.Paint(draws);
}

std::vector<Draw> Pipeline::CollectDraws(const Camera& camera, const View& view, std::span<const Solid> solids,
                                         std::span<const Handle<Renderer>> renderers) {
    std::vector<Draw> draws;
    AddBatchDraws(&camera, view, draws);
    for (const Handle<Renderer>& renderer : renderers) renderer->AddDraws(view, draws);
    const Frustum frustum(view.ViewProjection());
    for (Projector* projector : Service<Stage>().projectors) {
        if (Sees(camera, frustum, *projector)) projector->AddDraws(solids, camera.CullingMask(), draws);
    }
    // Comes last so that it reaches batches, renderers and projectors alike.
    if (const Handle<Shader> replacement = camera.ReplacementShader()) ReplaceShader(draws, *replacement);
    return draws;
}

// A null camera means the overlay: no layer is masked out, depth is not tested, and the sort depth
// is 0.
void Pipeline::AddBatchDraws(const Camera* camera, const View& view, std::vector<Draw>& draws) {
    std::vector<BatchGroup> groups;
    for (BatchSource* source : Service<Stage>().sources) source->SubmitBatches(camera, groups);

    for (const BatchGroup& group : groups) {
        if (!group.mesh || (camera && !camera->CullingMask().Contains(group.layer))) continue;
        const SortKey key{RenderSettings::Current().RankOf(group.sortingLayer), group.sortingOrder,
                          camera ? view.DepthOf(group.localToWorld[3]) : 0};
        // Batch i is drawn with submesh i of the group's mesh.
        for (int index = 0; index < std::ssize(group.batches); ++index) {
            const Batch& batch = group.batches[index];
            Draw draw{.mesh = group.mesh.Get(),
                      .subMesh = index,
                      .material = (batch.material ? batch.material : Material::Plain("UI/Default")).Get(),
                      .placement = group.localToWorld,
                      .texture = batch.texture,
                      .sortKey = key};
            draw.state.depthTest = camera && group.depthTest;
            draw.state.cull = CullMode::Off;
            // Opaque draws would write depth and ignore alpha, so batches are made to blend; an
            // additive material stays additive.
            if (draw.state.blend == BlendMode::Opaque) draw.state.blend = BlendMode::Alpha;
            draws.push_back(draw);
        }
    }
}

}  // namespace Engine
