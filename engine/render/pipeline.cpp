#include "engine/render/pipeline.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/projector.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/stage.hpp"

namespace Engine {
namespace {

constexpr int SamplesPerPixel = 4;
constexpr float OverlayDepth = 10000;

bool Sees(const Camera& camera, const Frustum& frustum, const auto& thing) {
    return camera.CullingMask().Contains(thing.GetSceneObject().Layer()) && frustum.Touches(thing.GetBounds());
}

// The notices go out before anything is collected, so their handlers may change the scene or draw other cameras.
std::vector<Handle<Renderer>> NotifyVisibleRenderers(Camera& camera) {
    const Frustum frustum(camera.GetView().ViewProjection());
    std::vector<Handle<Renderer>> visible;
    for (Renderer* renderer : Service<Stage>().renderers) {
        if (Sees(camera, frustum, *renderer)) visible.emplace_back(renderer);
    }
    for (const Handle<Renderer>& renderer : visible) {
        if (renderer) Guarded(renderer.Get(), [&] { renderer->onWillRender(camera); });
    }
    std::erase_if(visible,
                  [](const Handle<Renderer>& renderer) { return !renderer || !renderer->IsActiveAndEnabled(); });
    return visible;
}

}  // namespace

Pipeline::Pipeline()
    : screenTriangle(Mesh::Create({.vertices = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}, .subMeshes = {{0, 1, 2}}})) {
    Application::Current().On(Phase::Draw).Add(this, &Pipeline::DrawFrame);
}

void Pipeline::DrawFrame() {
    const GraphicsDevice* device = GraphicsDevice::Current();
    if (!device || isSuspended) return;
    DrawScreen(device->IsOffscreen() ? Offscreen() : RenderTarget{0, Screen::Width(), Screen::Height()});
}

Picture Pipeline::Capture() {
    if (!GraphicsDevice::Current()) return {};
    DrawScreen(Offscreen());
    Picture picture = Offscreen().ReadPixels();
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

RenderTarget Pipeline::Offscreen() { return offscreen.Prepare(Screen::Width(), Screen::Height()); }

void Pipeline::DrawScreen(const RenderTarget& screen) {
    painter.statistics = {};
    switch (Service<Stage>().renderers.empty() ? AntiAliasing::Off : QualitySettings::Current().antiAliasing) {
        case AntiAliasing::Off: DrawCameras(screen); break;
        case AntiAliasing::Filter: DrawCamerasFiltered(screen); break;
        case AntiAliasing::Multisample: DrawCamerasMultisampled(screen); break;
    }
    DrawOverlay(screen);
    onScreenDrawn();
}

void Pipeline::DrawCamerasFiltered(const RenderTarget& screen) {
    if (!unfiltered || unfiltered->Size() != Vector2(screen.width, screen.height)) {
        Destroy(unfiltered);
        unfiltered = RenderTexture::Create(screen.width, screen.height);
    }
    filterOnto = screen;
    const ScopeExit forget([this] { filterOnto.reset(); });
    DrawCameras(unfiltered->Target());
    if (filterOnto) ApplyFilter();
}

void Pipeline::ApplyFilter() {
    screenStandIn = *std::exchange(filterOnto, std::nullopt);
    screenStandIn.Bind();
    ClearTarget(std::nullopt, true);
    Cover(*Material::Plain("Hidden/SmoothEdges"), unfiltered);
}

// Samples can only be resolved into a buffer of the very same format, which a window's need not be.
void Pipeline::DrawCamerasMultisampled(const RenderTarget& screen) {
    const RenderTarget resolved = Offscreen();
    const RenderTarget fine = multisampled.Prepare(screen.width, screen.height, SamplesPerPixel);
    DrawCameras(fine);
    fine.CopyTo(resolved);
    if (resolved.framebuffer != screen.framebuffer) resolved.CopyTo(screen);
}

void Pipeline::DrawCameras(const RenderTarget& target) {
    const std::vector<Handle<Camera>> cameras = Camera::AllCameras();
    for (const Handle<Camera>& camera : cameras) {
        if (camera) camera->Render();
    }
    screenStandIn = target;
    screenStandIn.Bind();
    ClearTarget(Color::Black, true);
    for (const Handle<Camera>& camera : cameras) {
        if (camera && !camera->TargetTexture()) DrawCamera(*camera, screenStandIn);
    }
}

void Pipeline::DrawCamera(Camera& camera, const RenderTarget& target) {
    const std::vector<Handle<Renderer>> renderers = NotifyVisibleRenderers(camera);
    const View view = camera.GetView();
    const std::vector<Solid> solids = renderers.empty() ? std::vector<Solid>() : FindSolids();
    Lighting lighting = Lighting::SeenFrom(view.Eye());
    shadowMap.Prepare(solids, view, painter, lighting);
    std::vector<Draw> draws = CollectDraws(camera, view, solids, renderers);
    const auto blended = draws.begin() + SortDraws(draws);
    const auto flat = std::find_if(blended, draws.end(), [](const Draw& draw) { return !draw.state.depthTest; });

    target.Bind(camera.PixelRect());
    const CameraClearFlags clear = camera.ClearFlags();
    ClearTarget(clear == CameraClearFlags::SolidColor ? std::optional(camera.BackgroundColor()) : std::nullopt,
                clear != CameraClearFlags::Nothing);
    painter.BeginPass(view, lighting);
    painter.Paint({draws.begin(), blended});
    if (clear == CameraClearFlags::Skybox) DrawSky(camera);
    painter.Paint({blended, flat});

    // Text must stay crisp, so the filter goes no further than the first canvas.
    if (flat != draws.end() && filterOnto && target.framebuffer == screenStandIn.framebuffer) {
        ApplyFilter();
        screenStandIn.Bind(camera.PixelRect());
    }
    painter.Paint({flat, draws.end()});
}

void Pipeline::DrawSky(const Camera& camera) {
    Handle<Material> sky = camera.Skybox();
    if (!sky) sky = RenderSettings::Current().skybox;
    if (!sky) sky = Material::Plain("Sky/Gradient");
    Cover(*sky);
}

void Pipeline::Cover(const Material& material, Handle<Texture> texture) {
    painter.Paint(std::array{Draw{.mesh = screenTriangle.Get(), .material = &material, .texture = texture}});
}

void Pipeline::DrawOverlay(const RenderTarget& screen) {
    const Vector2 size(screen.width, screen.height);
    const View view{Matrix4(), glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -OverlayDepth, OverlayDepth)};
    std::vector<Draw> draws;
    AddBatchDraws(nullptr, view, draws);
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
    return draws;
}

void Pipeline::AddBatchDraws(const Camera* camera, const View& view, std::vector<Draw>& draws) {
    std::vector<BatchGroup> groups;
    for (BatchSource* source : Service<Stage>().sources) source->SubmitBatches(camera, groups);

    for (const BatchGroup& group : groups) {
        if (!group.mesh || (camera && !camera->CullingMask().Contains(group.layer))) continue;
        const SortKey key{RenderSettings::Current().RankOf(group.sortingLayer), group.sortingOrder,
                          camera ? view.DepthOf(group.localToWorld[3]) : 0};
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
            if (draw.state.blend == BlendMode::Opaque) draw.state.blend = BlendMode::Alpha;
            draws.push_back(draw);
        }
    }
}

}  // namespace Engine
