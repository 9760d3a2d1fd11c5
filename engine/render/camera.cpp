/*
 * Turns a camera's settings into matrices, pixel rectangles and rays, and keeps the enabled
 * cameras listed on the Stage. Point conversions go through viewport space, and both they and the
 * matrices depend on PixelRect for the picture's shape. Render and RenderToCubemap draw at once
 * through the Pipeline, the latter by lending the camera other settings for a while.
 */
#include "engine/render/camera.hpp"

#include "engine/core/scope_exit.hpp"
#include "engine/core/type.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/cubemap.hpp"
#include "engine/render/lens.hpp"
#include "engine/render/pipeline.hpp"
#include "engine/render/stage.hpp"

namespace Engine {
namespace {

void DrawInto(Camera& camera, RenderTexture& texture, int face) {
    texture.DrawInto([&](const RenderTarget& target) { Service<Pipeline>().DrawCamera(camera, target); }, face);
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("keptAspect", &Camera::keptAspect)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("near", &Camera::near)
        .Field("far", &Camera::far)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("eventMask", &Camera::eventMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("skybox", &Camera::skybox)
        .Field("renderingPath", &Camera::renderingPath)
        .Field("depthTextureMode", &Camera::depthTextureMode)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("viewport", &Camera::viewport);
}

Handle<Camera> Camera::Main() {
    for (Camera* camera : Service<Stage>().cameras) {
        if (camera->GetSceneObject().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Handle<Camera>> Camera::AllCameras() {
    // Sorts a copy, because Main relies on the Stage's own order. Cameras of equal depth stay in
    // the order of enabling.
    std::vector<Camera*> cameras = Service<Stage>().cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return {cameras.begin(), cameras.end()};
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? targetTexture->Size() : Screen::Size();
    const Vector2 min = glm::roundEven(viewport.Min() * size);
    // Rounds the edges, not the size, so that neighbouring viewports meet: on 101 pixels split at
    // 0.5, one ends at 50 and the other starts there. At least one pixel remains each way, which
    // keeps Aspect from dividing by zero.
    return Rect::FromMinMax(min, glm::max(glm::roundEven(viewport.Max() * size), min + 1.0f));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

float Camera::LensFieldOfView() const {
    const float aspect = Aspect();
    if (aspect >= keptAspect) return fieldOfView;
    // Keeps the half width constant. With 60 degrees, a kept aspect of 1.6 and a picture of 0.8,
    // the half height doubles from 0.577 to 1.155, and the lens opens to about 98 degrees.
    const float halfHeight = std::tan(fieldOfView / 2 * Math::DegToRad) * keptAspect / aspect;
    return 2 * std::atan(halfHeight) * Math::RadToDeg;
}

float Camera::FramingDistanceScale(float keptSideways) const {
    const float aspect = Aspect();
    // Both sides of the ratio are half widths seen at distance 1. For a picture of 0.5 and a
    // subject of 1, the result is 2 with no kept aspect, 1 with a kept aspect of 1 and 0.5 with
    // one of 2.
    const float wanted = std::tan(fieldOfView / 2 * Math::DegToRad) * std::max(aspect, keptSideways);
    return wanted / (std::tan(LensFieldOfView() / 2 * Math::DegToRad) * aspect);
}

Matrix4 Camera::WorldToCameraMatrix() const {
    return customWorldToCamera ? *customWorldToCamera : Lens::WorldToLens(GetTransform());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (customProjection) return *customProjection;
    return orthographic ? Lens::Orthographic(orthographicSize, Aspect(), near, far)
                        : Lens::Perspective(LensFieldOfView(), Aspect(), near, far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = MultiplyPoint(WorldToCameraMatrix(), point);
    // z is taken before projection, so it stays a distance, negative behind the camera.
    return {Vector2(ProjectPoint(ProjectionMatrix(), seen)) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const View view = GetView();
    return MultiplyPoint(view.cameraToWorld, view.Unproject(point));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const { return {PixelRect().PointAt(point), point.z}; }

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {(Vector2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const { return GetView().RayThrough(point, near); }

void Camera::Render() {
    if (targetTexture) DrawInto(*this, *targetTexture, 0);
}

void Camera::RenderToCubemap(RenderTexture& cube) {
    if (!cube.IsCube()) throw std::invalid_argument("The render texture is not a cube.");
    // Copies the settings before they are changed below, and puts them back even if drawing
    // throws.
    const ScopeExit restore([this, own = std::tuple(targetTexture, viewport, customWorldToCamera, customProjection)] {
        std::tie(targetTexture, viewport, customWorldToCamera, customProjection) = own;
    });
    // Makes PixelRect measure the cube, not the camera's usual target.
    targetTexture = cube;
    viewport = {0, 0, 1, 1};
    // Six square views of 90 degrees meet edge to edge. Being custom, the matrix also overrides
    // orthographic and the kept aspect.
    customProjection = Lens::Perspective(90, 1, near, far);
    for (int face = 0; face < CubeFaceCount; ++face) {
        customWorldToCamera = Inverse(Trs(GetTransform().Position(), Cubemap::FaceRotation(face), Vector3(1)));
        DrawInto(*this, cube, face);
    }
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<const CommandBuffer> buffer) {
    // Null is dropped here, so CommandBuffers never returns one.
    if (buffer) commandBuffers.emplace_back(event, std::move(buffer));
}

// Removes every entry of the buffer, at whichever events it was added.
void Camera::RemoveCommandBuffer(const std::shared_ptr<const CommandBuffer>& buffer) {
    std::erase_if(commandBuffers, [&](const auto& entry) { return entry.second == buffer; });
}

std::vector<std::shared_ptr<const CommandBuffer>> Camera::CommandBuffers(CameraEvent event) const {
    std::vector<std::shared_ptr<const CommandBuffer>> due;
    for (const auto& [moment, buffer] : commandBuffers) {
        if (moment == event) due.push_back(buffer);
    }
    return due;
}

void Camera::OnEnable() { Service<Stage>().cameras.push_back(this); }

// The Stage holds plain pointers, so a camera must leave the list before it goes.
void Camera::OnDisable() { std::erase(Service<Stage>().cameras, this); }

}  // namespace Engine
