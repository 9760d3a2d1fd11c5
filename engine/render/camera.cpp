#include "engine/render/camera.hpp"

#include "engine/core/type.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/lens.hpp"
#include "engine/render/pipeline.hpp"
#include "engine/render/stage.hpp"

namespace Engine {
namespace {

// The point of the camera's space that is seen at a viewport point, found from the two planes that meet in its line.
Vector3 Unproject(const Matrix4& projection, Vector3 point) {
    const Matrix4 rows = glm::transpose(projection);
    const Vector4 upright = rows[0] - rows[3] * (point.x * 2 - 1);
    const Vector4 level = rows[1] - rows[3] * (point.y * 2 - 1);
    const Vector2 rest(upright.z * point.z + upright.w, level.z * point.z + level.w);
    return {glm::inverse(glm::mat2(upright.x, level.x, upright.y, level.y)) * -rest, point.z};
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>()
        .Field("fieldOfView", &Camera::fieldOfView)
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
    std::vector<Camera*> cameras = Service<Stage>().cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return {cameras.begin(), cameras.end()};
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? targetTexture->Size() : Screen::Size();
    const Vector2 min = glm::roundEven(viewport.Min() * size);
    return Rect::FromMinMax(min, glm::max(glm::roundEven(viewport.Max() * size), min + 1.0f));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Matrix4 Camera::WorldToCameraMatrix() const {
    return customWorldToCamera ? *customWorldToCamera : Lens::WorldToLens(GetTransform());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (customProjection) return *customProjection;
    return orthographic ? Lens::Orthographic(orthographicSize, Aspect(), near, far)
                        : Lens::Perspective(fieldOfView, Aspect(), near, far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = MultiplyPoint(WorldToCameraMatrix(), point);
    return {Vector2(ProjectPoint(ProjectionMatrix(), seen)) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const View view = GetView();
    return MultiplyPoint(view.cameraToWorld, Unproject(view.projection, point));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const { return {PixelRect().PointAt(point), point.z}; }

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {(Vector2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const View view = GetView();
    const Vector3 start = Unproject(view.projection, {point, near});
    const Vector3 along = Unproject(view.projection, {point, near + 1}) - start;
    return {MultiplyPoint(view.cameraToWorld, start), MultiplyVector(view.cameraToWorld, along)};
}

void Camera::Render() {
    if (targetTexture && GraphicsDevice::Current()) Service<Pipeline>().DrawCamera(*this, targetTexture->Target());
}

void Camera::OnEnable() { Service<Stage>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Service<Stage>().cameras, this); }

}  // namespace Engine
