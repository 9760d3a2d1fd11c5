/*
 * Renders a mirrored view of the scene into a texture and gives that texture to the reflective
 * materials. Each LateUpdate picks the nearest visible registered surface, finds its mirror plane,
 * and has a helper camera draw through a reflected view matrix. Helper camera and texture are made
 * at the first such draw and dropped in OnDisable, which also puts the materials' earlier textures
 * back. Markers and effect can be enabled in either order: the effect collects the markers it
 * finds, and later ones add themselves.
 */
#include "framework/media/rendering/reflection_fx.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/lens.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/platform/settings/runtime_quality_settings.hpp"

namespace Kavo::Rendering {
namespace {

using Engine::Camera;
using Engine::Handle;
using Engine::Matrix4;
using Engine::Transform;
using Engine::Vector3;
using Engine::Vector4;
using Platform::RuntimeQualitySettings;

struct MainReflection {
    Handle<ReflectionFx> instance;
};

struct Mirror {
    Vector3 point;
    // Towards the viewer.
    Vector3 normal;

    // Turns a world point into its mirror image; the normal must have length 1. For a plane
    // through (0, 2, 0) facing up, the last column moves by (0, 4, 0), and (0, 5, 0) goes to (0,
    // -1, 0).
    Matrix4 Reflection() const {
        Matrix4 matrix(glm::mat3() - 2.0f * glm::outerProduct(normal, normal));
        matrix[3] = {2 * Engine::Dot(normal, point) * normal, 1};
        return matrix;
    }

    // The plane as a normal and w, where each point on it gives Dot(normal, point) + w = 0. A seen
    // point (0, 0, -4) with the normal (0, 0, 1) gives w = 4.
    Vector4 PlaneSeenFrom(const Matrix4& worldToCamera) const {
        const Vector3 seenNormal = Engine::Normalized(Engine::MultiplyVector(worldToCamera, normal));
        return {seenNormal, -Engine::Dot(Engine::MultiplyPoint(worldToCamera, point), seenNormal)};
    }
};

// A collider of the surface's layer below the viewer counts for more than the surface's own plane.
Mirror FindMirror(const Transform& surface, const Transform& viewer) {
    constexpr float Reach = 100;
    const Engine::LayerMask layer = Engine::LayerMask::Of(surface.GetSceneObject().Layer());
    // The ray follows the viewer's own down direction, so a tilted camera may hit a different
    // place, or nothing within reach.
    if (const auto hit = Engine::Physics::Raycast({viewer.Position(), -viewer.Up()}, Reach, {layer}))
        return {hit->point, hit->normal};
    // A negative local height means that the viewer is beneath the surface; the normal is then
    // flipped to keep pointing towards the viewer.
    const bool isBelow = surface.InverseTransformPoint(viewer.Position()).y < 0;
    return {surface.Position(), isBelow ? -surface.Up() : surface.Up()};
}

float TextureScaleOf(ReflectionFx::Quality quality) {
    switch (quality) {
        case ReflectionFx::Quality::Low: return 0.25f;
        case ReflectionFx::Quality::High: return 0.75f;
        case ReflectionFx::Quality::Ultra: return 1;
        // Medium lands here, as does a value outside the enum.
        default: return 0.5f;
    }
}

Handle<ReflectionFx> OnMainCamera() {
    const Handle<Camera> camera = Camera::Main();
    return camera ? camera->GetComponent<ReflectionFx>() : nullptr;
}

}  // namespace

void ReflectionFx::Describe(Engine::Type<ReflectionFx>& type) {
    type.Base<CachedComponent>()
        .Field("reflectionMask", &ReflectionFx::reflectionMask)
        .Field("reflectiveMaterials", &ReflectionFx::reflectiveMaterials)
        .Field("replacementShader", &ReflectionFx::replacementShader)
        .Field("quality", &ReflectionFx::quality)
        .Field("clearColor", &ReflectionFx::clearColor)
        .Field("reflectionSampler", &ReflectionFx::reflectionSampler)
        .Field("clipPlaneOffset", &ReflectionFx::clipPlaneOffset)
        .Requires<Camera>();
}

Handle<ReflectionFx> ReflectionFx::Main() { return Engine::Service<MainReflection>().instance; }

void ReflectionFx::SetQualitySetting(Quality value) {
    quality = value;
    updateQuality = true;
}

void ReflectionFx::AddReflectiveObject(Handle<Transform> object) {
    if (std::ranges::find(reflectiveObjects, object) == reflectiveObjects.end()) reflectiveObjects.push_back(object);
}

void ReflectionFx::OnEnable() {
    if (!RuntimeQualitySettings::GetCustomData("planarReflection", true) ||
        !Engine::SystemInfo::SupportsRenderTextures())
        return SetEnabled(false);

    // Must run before a reflection texture is assigned, as OnDisable restores exactly what is
    // recorded here.
    for (const Handle<Engine::Material>& material : reflectiveMaterials) {
        if (material) initialReflectionTextures.emplace_back(material, material->GetTexture(reflectionSampler));
    }
    if (cachedCamera == Camera::Main()) Engine::Service<MainReflection>().instance = this;
    // The list starts over, so a transform added by hand earlier stays out unless it carries a
    // marker.
    reflectiveObjects.clear();
    for (const auto& marker : Engine::FindComponents<ReflectiveObject>()) AddReflectiveObject(marker->GetTransform());
}

void ReflectionFx::OnDisable() {
    // Emptying the list as it is read keeps the next enabling from adding to old entries.
    for (const auto& [material, texture] : std::exchange(initialReflectionTextures, {})) {
        if (material) material->SetTexture(reflectionSampler, texture);
    }
    reflectionCamera.Reset();
    reflectionTexture.Reset();
    if (Main().Get() == this) Engine::Service<MainReflection>().instance = OnMainCamera();
}

void ReflectionFx::LateUpdate() {
    // With no visible surface nothing is drawn here, and the texture keeps its last picture.
    if (const Handle<Transform> surface = NearestVisibleSurface()) {
        reflectiveSurfaceHeight = surface;
        RenderHelpCameras(*cachedCamera);
    }
    helperCameras.clear();
}

Handle<Transform> ReflectionFx::NearestVisibleSurface() const {
    Handle<Transform> nearest;
    float least = Engine::Math::Infinity;
    for (const Handle<Transform>& object : reflectiveObjects) {
        const Handle<Engine::Renderer> renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
        if (!renderer || !renderer->IsVisible()) continue;
        // Squared distances order the same way as true ones; on a tie the earlier object stays.
        const float distance = Engine::SqrMagnitude(object->Position() - GetTransform().Position());
        if (distance >= least) continue;
        nearest = object;
        least = distance;
    }
    return nearest;
}

void ReflectionFx::RenderHelpCameras(Camera& currentCam) {
    const Handle<Camera> viewer = currentCam;
    if (!reflectiveSurfaceHeight || std::ranges::find(helperCameras, viewer) != helperCameras.end()) return;
    // Noted before drawing, so a call for the same camera during the drawing returns at once.
    helperCameras.push_back(viewer);
    if (!reflectionCamera) CreateReflectionCamera(currentCam);
    RenderReflection(currentCam);
}

void ReflectionFx::CreateReflectionCamera(const Camera& camera) {
    const std::string name = fmt::format("{}Reflection{}", Name(), camera.Name());
    Engine::Log::Info(fmt::format("Created internal reflection camera {}", name), this);
    // An object already bearing the name is taken over instead of making a second one.
    const Handle<Engine::SceneObject> existing = Engine::SceneObject::Find(name);
    reflectionCamera.Reset(existing ? existing : Engine::SceneObject::Create(name));
    reflectionCamera->SetCullingMask(reflectionMask);
    if (!reflectionCamera->TargetTexture() || updateQuality) CreateReflectionTexture(camera);
    for (const Handle<Engine::Material>& material : reflectiveMaterials) {
        if (material) material->SetTexture(reflectionSampler, reflectionCamera->TargetTexture());
    }
}

void ReflectionFx::CreateReflectionTexture(const Camera& camera) {
    // The component's own value is the fallback for the quality setting, and the outcome replaces
    // it.
    quality = RuntimeQualitySettings::GetCustomData("planarReflectionQuality", quality);
    // A camera of 1366 by 768 at Low gives 341 by 192, the half pixel being dropped.
    const Engine::Vector2 size = camera.PixelRect().Size() * TextureScaleOf(quality);
    reflectionTexture.Reset(Engine::RenderTexture::Create(
        {Engine::Math::FloorToInt(size.x), Engine::Math::FloorToInt(size.y), 24, Engine::RenderTextureFormat::RGB565}));
    reflectionTexture->SetHideFlags(Engine::HideFlags::DontSave);
    reflectionCamera->SetTargetTexture(reflectionTexture.Get());
}

void ReflectionFx::RenderReflection(const Camera& camera) {
    const Transform& viewer = camera.GetTransform();
    Mirror mirror = FindMirror(*reflectiveSurfaceHeight, viewer);
    mirror.point += mirror.normal * clipPlaneOffset;
    const Matrix4 reflection = mirror.Reflection();
    // Read from the right: the world is mirrored first, then seen by the viewer's camera.
    const Matrix4 worldToCamera = camera.WorldToCameraMatrix() * reflection;

    Transform& placement = reflectionCamera->GetTransform();
    placement.SetPosition(Engine::MultiplyPoint(reflection, viewer.Position()));
    placement.SetEulerAngles(viewer.EulerAngles() * Vector3(-1, 1, 1));
    // Takes its up direction from the Euler angles set just above, so these two calls can't swap.
    placement.SetRotation(Engine::LookRotation(Engine::Reflect(viewer.Forward(), mirror.normal), placement.Up()));

    reflectionCamera->SetDepthTextureMode(Engine::DepthTextureMode::None);
    reflectionCamera->SetRenderingPath(Engine::RenderingPath::Forward);
    reflectionCamera->SetBackgroundColor(clearColor);
    reflectionCamera->SetClearFlags(camera.ClearFlags());
    reflectionCamera->SetWorldToCameraMatrix(worldToCamera);
    // Moves the near clipping plane onto the mirror, so that things behind the surface don't get
    // into the reflection.
    reflectionCamera->SetProjectionMatrix(
        Engine::Lens::Oblique(camera.ProjectionMatrix(), mirror.PlaneSeenFrom(worldToCamera)));
    reflectionCamera->SetReplacementShader(replacementShader);
    reflectionCamera->Render();
}

void ReflectiveObject::OnEnable() {
    if (const Handle<ReflectionFx> effect = OnMainCamera()) effect->AddReflectiveObject(GetTransform());
}

void ReflectiveObject::OnDisable() {
    if (IsApplicationShuttingDown()) return;
    if (const Handle<ReflectionFx> effect = OnMainCamera()) effect->RemoveReflectiveObject(GetTransform());
}

}  // namespace Kavo::Rendering
