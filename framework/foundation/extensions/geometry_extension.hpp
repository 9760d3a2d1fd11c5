#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/math/rect.hpp"
#include "engine/scene/layers.hpp"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Kavo::Extensions {

namespace Vector3Extension {

using Engine::Vector2;
using Engine::Vector3;

// Through the camera that renders the layer; zero when none does.
Vector3 WorldToScreenPoint(Vector3 position, int layer);
Vector3 WorldToViewportPoint(Vector3 position, int layer);
// The point of the rectangle's plane that lies over the point or position on the screen.
Vector3 ScreenToPointOnRectTransform(Vector2 screenPoint, const Engine::RectTransform& rectTransform);
Vector3 WorldToPointOnRectTransform(Vector3 position, int layer, const Engine::RectTransform& rectTransform);
Vector3 WorldToPointOnRectTransform(Vector3 position, const Engine::Camera& camera,
                                    const Engine::RectTransform& rectTransform);

// The second component becomes the depth.
inline Vector3 ToVector3(Vector2 v) { return {v.x, 0, v.y}; }
inline Vector3 ScaleBy(Vector3 v, Vector3 scale) { return v * scale; }
inline Vector3 ScaleBy(Vector3 v, float x, float y, float z) { return v * Vector3(x, y, z); }
inline Vector3 Abs(Vector3 v) { return glm::abs(v); }

inline Vector2 xy(Vector3 v) { return {v.x, v.y}; }
inline Vector2 xz(Vector3 v) { return {v.x, v.z}; }
inline Vector2 yz(Vector3 v) { return {v.y, v.z}; }
inline Vector2 yx(Vector3 v) { return {v.y, v.x}; }
inline Vector2 zx(Vector3 v) { return {v.z, v.x}; }
inline Vector2 zy(Vector3 v) { return {v.z, v.y}; }
inline Vector3 _yz(Vector3 v) { return {0, v.y, v.z}; }
inline Vector3 x_z(Vector3 v) { return {v.x, 0, v.z}; }
inline Vector3 xy_(Vector3 v) { return {v.x, v.y, 0}; }

// Rotation and scale only.
std::vector<Vector3> Transform(std::span<const Vector3> vectors, const Engine::Matrix4& matrix);
// Of the path through the points.
float GetLength(std::span<const Vector3> points);
// In a rectangle of negative size the minimum wins.
inline Vector2 Clamp(Vector2 v, const Engine::Rect& rect) { return glm::max(glm::min(v, rect.Max()), rect.Min()); }

}  // namespace Vector3Extension

namespace RectExtension {

// Clockwise from the top left corner; zero for any other index.
Engine::Vector2 GetLocalRectPoint(const Engine::Rect& rect, int index);
std::array<Engine::Vector3, 4> GetWorldPoints(const Engine::Rect& rect, Engine::Vector3 position,
                                              Engine::Quaternion rotation, Engine::Vector3 scale);
inline Engine::Rect Encapsulate(const Engine::Rect& rect, const Engine::Rect& expand) { return Union(rect, expand); }

}  // namespace RectExtension

// Eight-bit results are clamped.
namespace ColorExtension {

using Engine::Color;
using Engine::Color32;

inline Color Multiply(Color a, Color b) { return a * b; }
inline Color32 Multiply(Color32 a, Color32 b) { return Color(a) * Color(b); }
inline Color32 Add(Color32 a, Color32 b) { return Color(a) + Color(b); }
inline Color32 Subtract(Color32 a, Color32 b, bool subtractAlpha = false) {
    return Color(a) - (subtractAlpha ? Color(b) : Color(b).WithAlpha(0));
}
inline Color32 Blend(Color32 a, Color32 b, float blend) { return Lerp(Color(a), Color(b), blend); }

}  // namespace ColorExtension

namespace LayerMaskExtension {

// The layer's number is taken modulo 32.
inline bool ContainsLayer(Engine::LayerMask mask, int layer) { return mask.Contains(layer & (Engine::LayerCount - 1)); }

}  // namespace LayerMaskExtension
}  // namespace Kavo::Extensions
