/*
 * Converts points between world, screen and UI rectangle space, and works out path lengths and
 * rectangle corners. The conversions that take a layer first look up the camera for it, then chain
 * through screen space to reach a rectangle.
 */
#include "framework/foundation/extensions/geometry_extension.hpp"

#include "engine/render/camera.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/foundation/utilities/layer_utility.hpp"

namespace Kavo::Extensions {

using Engine::Vector2;
using Engine::Vector3;
using Utilities::CameraUtility::FindCameraForLayer;

Vector3 Vector3Extension::WorldToScreenPoint(Vector3 position, int layer) {
    const auto camera = FindCameraForLayer(layer);
    // Without a camera for the layer the result is a default vector, which a caller cannot tell
    // from a real point of that value.
    return camera ? camera->WorldToScreenPoint(position) : Vector3();
}

Vector3 Vector3Extension::WorldToViewportPoint(Vector3 position, int layer) {
    const auto camera = FindCameraForLayer(layer);
    return camera ? camera->WorldToViewportPoint(position) : Vector3();
}

Vector3 Vector3Extension::ScreenToPointOnRectTransform(Vector2 screenPoint,
                                                       const Engine::RectTransform& rectTransform) {
    // Only x and y come from the conversion; z is taken from the rectangle's own position, so the
    // point lies at its depth.
    return {Vector2(RectTransformExtension::ScreenPointToWorldPoint(rectTransform, screenPoint)),
            rectTransform.Position().z};
}

Vector3 Vector3Extension::WorldToPointOnRectTransform(Vector3 position, int layer,
                                                      const Engine::RectTransform& rectTransform) {
    // The screen point loses its z on the way, as the next step takes a Vector2.
    return ScreenToPointOnRectTransform(WorldToScreenPoint(position, layer), rectTransform);
}

Vector3 Vector3Extension::WorldToPointOnRectTransform(Vector3 position, const Engine::Camera& camera,
                                                      const Engine::RectTransform& rectTransform) {
    return ScreenToPointOnRectTransform(camera.WorldToScreenPoint(position), rectTransform);
}

std::vector<Vector3> Vector3Extension::Transform(std::span<const Vector3> vectors, const Engine::Matrix4& matrix) {
    std::vector<Vector3> transformed;
    for (const Vector3& vector : vectors) transformed.push_back(Engine::MultiplyVector(matrix, vector));
    return transformed;
}

float Vector3Extension::GetLength(std::span<const Vector3> points) {
    float length = 0;
    // Starts at the second point, so an empty span or a single point gives 0. The points (0, 0,
    // 0), (3, 4, 0) and (3, 4, 2) give 5 + 2 = 7.
    for (std::size_t i = 1; i < points.size(); ++i) length += Engine::Distance(points[i - 1], points[i]);
    return length;
}

// Runs from the corner at XMin and YMax by way of XMax. For a rectangle from (0, 0) to (4, 2), the
// indices 0 to 3 give (0, 2), (4, 2), (4, 0) and (0, 0). Any other index gives a default vector.
Vector2 RectExtension::GetLocalRectPoint(const Engine::Rect& rect, int index) {
    switch (index) {
        case 0: return {rect.XMin(), rect.YMax()};
        case 1: return rect.Max();
        case 2: return {rect.XMax(), rect.YMin()};
        case 3: return rect.Min();
        default: return {};
    }
}

std::array<Vector3, 4> RectExtension::GetWorldPoints(const Engine::Rect& rect, Vector3 position,
                                                     Engine::Quaternion rotation, Vector3 scale) {
    const Engine::Matrix4 toWorld = Engine::Trs(position, rotation, scale);
    std::array<Vector3, 4> corners;
    // Corners keep the order of GetLocalRectPoint and start at z = 0. With position (10, 0, 0), no
    // rotation and scale 2, the local corner (4, 2) becomes (18, 4, 0): it is scaled first, then
    // moved.
    for (int i = 0; i < 4; ++i) corners[i] = Engine::MultiplyPoint(toWorld, {GetLocalRectPoint(rect, i), 0});
    return corners;
}

}  // namespace Kavo::Extensions
