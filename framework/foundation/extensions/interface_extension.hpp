#pragma once

#include <span>

#include "engine/ui/rect_transform.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"

namespace Engine {
class Canvas;
class Image;
class RawImage;
class ScrollView;
class Sprite;
class Texture;
}  // namespace Engine

namespace Kavo::Extensions {

namespace RectTransformExtension {

// Through the nearest canvas's camera. Zero without a canvas, or when the point misses the plane.
Engine::Vector3 ScreenPointToWorldPoint(const Engine::RectTransform& rect, Engine::Vector2 screenPoint);
Engine::Vector3 ViewportPointToWorldPoint(const Engine::RectTransform& rect, Engine::Vector2 viewportPoint);
// Takes over the other's anchors, pivot, size and anchored position.
void ApplyFrom(Engine::RectTransform& rect, const Engine::RectTransform& other);
// Appends the active children.
void GetActivateChilds(const Engine::RectTransform& rect, std::vector<Engine::Handle<Engine::RectTransform>>& children);
Engine::Rect GetWorldRect(const Engine::RectTransform& rect);

}  // namespace RectTransformExtension

namespace CanvasExtensions {

// From the canvas's centre, in its units. Without a camera, through the main one.
Engine::Vector2 WorldToCanvas(const Engine::Canvas& canvas, Engine::Vector3 worldPosition,
                              Engine::Handle<Engine::Camera> camera = {});

}  // namespace CanvasExtensions

namespace ScrollRectExtension {

// The item nearest to the view's centre; the first of equals.
Engine::Handle<Engine::RectTransform> GetClosestTransform(const Engine::ScrollView& view,
                                                          std::span<const Engine::Handle<Engine::RectTransform>> items);

}  // namespace ScrollRectExtension

namespace LayoutGroupExtension {

// Returns the scene object of every T at or below the group to the pool.
template <class T>
void ClearItems(const Engine::Component& layoutGroup, bool includeInactive = false) {
    SceneObjectExtension::ClearChildren<T>(layoutGroup.GetSceneObject(), includeInactive);
}

}  // namespace LayoutGroupExtension

// With `keepScale` the size is the picture's own (pixels over a sprite's density), raised to even numbers; ApplyRatio
// keeps the height. An image that is sliced or tiled along borders is left at its native size.
namespace ImageExtension {

void ApplySprite(Engine::Image& image, Engine::Handle<Engine::Sprite> sprite, bool makePixelPerfect = true,
                 bool keepRatio = false);
void MakePixelPerfect(Engine::Image& image, bool keepScale = false);
void ApplyRatio(Engine::Image& image);

}  // namespace ImageExtension

namespace RawImageExtension {

void ApplyTexture(Engine::RawImage& image, Engine::Handle<Engine::Texture> texture, bool makePixelPerfect = true,
                  bool keepRatio = false);
void MakePixelPerfect(Engine::RawImage& image, bool keepScale = false);
void ApplyRatio(Engine::RawImage& image);

}  // namespace RawImageExtension
}  // namespace Kavo::Extensions
