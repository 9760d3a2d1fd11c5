/*
 * Converts points between screen, viewport, canvas and world for interface rectangles, and sizes
 * pictures to the pixels they show. Both kinds of picture run through the same two templates, and
 * the EvenPixelSize overload for the kind decides whether there is a size to work with; an empty
 * result means that no even size is set. Applying a sprite or texture assigns it first, because
 * the sizing steps read it back from the image.
 */
#include "framework/foundation/extensions/interface_extension.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/image.hpp"
#include "framework/foundation/utilities/layer_utility.hpp"

namespace Kavo::Extensions {

using Engine::Handle;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Rounds to a whole number before going up to an even one, so that a small fraction does not cost
// two units: 100.4 gives 100, while 101 is halved to 50.5, raised to 51 and doubled to 102.
Vector2 RaisedToEven(Vector2 size) { return glm::ceil(glm::roundEven(size) / 2.0f) * 2.0f; }

std::optional<Vector2> EvenPixelSize(const Engine::Image& image) {
    const Handle<Engine::Sprite> sprite = image.GetSprite();
    const Engine::ImageType type = image.GetImageType();
    // Simple and filled images count as whole even if the sprite has a border; the other types
    // count only without one.
    const bool isWhole = type == Engine::ImageType::Simple || type == Engine::ImageType::Filled || !image.HasBorder();
    if (!sprite || !sprite->GetTexture() || !isWhole) return std::nullopt;
    // A sprite of 101 by 50 pixels at a density of 2 is 50.5 by 25, which becomes 50 by 26.
    return RaisedToEven(sprite->GetRect().Size() / sprite->PixelsPerUnit());
}

std::optional<Vector2> EvenPixelSize(const Engine::RawImage& image) {
    return image.GetTexture() ? std::optional(RaisedToEven(image.GetTexture()->Size())) : std::nullopt;
}

template <class Picture>
void SizeToPixels(Picture& image, bool keepScale) {
    image.SetNativeSize();
    // The native size is already set here and stays when there is no even size or keepScale is
    // false.
    if (const auto size = EvenPixelSize(image); size && keepScale) image.GetRectTransform().SetSizeDelta(*size);
}

// Keeps the height and derives the width: a picture of 100 by 30 on a rectangle 50 high becomes
// 166 wide, rounded down from 166.67.
template <class Picture>
void SizeToRatio(Picture& image) {
    const auto size = EvenPixelSize(image);
    // A picture less than half a unit high rounds to a height of 0, which cannot be divided by.
    if (!size || size->y == 0) return;
    const float height = image.GetRectTransform().SizeDelta().y;
    image.GetRectTransform().SetSizeDelta({std::floor(size->x / size->y * height), height});
}

}  // namespace

namespace RectTransformExtension {

// A miss and a missing canvas both come back as zero, so a caller cannot tell them from a hit at
// the world's origin.
Vector3 ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screenPoint) {
    const auto canvas = rect.GetComponentInParent<Engine::Canvas>();
    return canvas ? rect.ScreenToWorldPoint(screenPoint, canvas->WorldCamera()).value_or(Vector3()) : Vector3();
}

// Two cameras can take part: the one found for the rectangle's layer makes the screen point, and
// the canvas's camera then projects it onto the rectangle.
Vector3 ViewportPointToWorldPoint(const RectTransform& rect, Vector2 viewportPoint) {
    const auto camera = Utilities::CameraUtility::FindCameraForLayer(rect.GetSceneObject().Layer());
    return camera ? ScreenPointToWorldPoint(rect, camera->ViewportToScreenPoint({viewportPoint, 0})) : Vector3();
}

// Only the layout goes over; rotation and scale are not copied.
void ApplyFrom(RectTransform& rect, const RectTransform& other) {
    rect.SetAnchors(other.AnchorMin(), other.AnchorMax());
    rect.SetPivot(other.Pivot());
    rect.SetSizeDelta(other.SizeDelta());
    rect.SetAnchoredPosition3D(other.AnchoredPosition3D());
}

// Looks at direct children only and skips those without a rectangle. The vector is not cleared, so
// a reused one keeps its earlier entries.
void GetActivateChilds(const RectTransform& rect, std::vector<Handle<RectTransform>>& children) {
    for (const Engine::SceneObject* child : rect.GetSceneObject().Children()) {
        RectTransform* childRect = RectTransform::Of(child);
        if (childRect && child->IsActiveInHierarchy()) children.emplace_back(childRect);
    }
}

Engine::Rect GetWorldRect(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    // Two opposite corners serve as minimum and maximum, which presumes a rectangle that is not
    // rotated.
    return Engine::Rect::FromMinMax(corners[0], corners[2]);
}

}  // namespace RectTransformExtension

Vector2 CanvasExtensions::WorldToCanvas(const Engine::Canvas& canvas, Vector3 worldPosition,
                                        Handle<Engine::Camera> camera) {
    const Vector2 viewportPoint = (camera ? camera : Engine::Camera::Main())->WorldToViewportPoint(worldPosition);
    // The viewport runs from 0 to 1, so taking off 0.5 moves the origin to the centre: on a canvas
    // of 800 by 600, the viewport point (0.75, 0.5) becomes (200, 0).
    return (viewportPoint - 0.5f) * canvas.GetRectTransform().Size();
}

Handle<RectTransform> ScrollRectExtension::GetClosestTransform(const Engine::ScrollView& view,
                                                               std::span<const Handle<RectTransform>> items) {
    using RectTransformExtension::GetWorldRect;
    // The view's centre is computed once, in the capture. Squared distances give the same order as
    // real ones and need no root.
    const auto distance = [center = GetWorldRect(view.GetRectTransform()).Center()](const Handle<RectTransform>& item) {
        return Engine::SqrMagnitude(GetWorldRect(*item).Center() - center);
    };
    // For an empty span min_element returns the end, which must not be dereferenced.
    return items.empty() ? nullptr : *std::ranges::min_element(items, {}, distance);
}

void ImageExtension::ApplySprite(Engine::Image& image, Handle<Engine::Sprite> sprite, bool makePixelPerfect,
                                 bool keepRatio) {
    image.SetSprite(sprite);
    // Asks for the even size explicitly, since keepScale is false by default.
    if (makePixelPerfect) MakePixelPerfect(image, true);
    // Comes last because it builds on the height that the step before may have set.
    if (keepRatio) ApplyRatio(image);
}

void ImageExtension::MakePixelPerfect(Engine::Image& image, bool keepScale) { SizeToPixels(image, keepScale); }
void ImageExtension::ApplyRatio(Engine::Image& image) { SizeToRatio(image); }

void RawImageExtension::ApplyTexture(Engine::RawImage& image, Handle<Engine::Texture> texture, bool makePixelPerfect,
                                     bool keepRatio) {
    image.SetTexture(texture);
    if (makePixelPerfect) MakePixelPerfect(image, true);
    if (keepRatio) ApplyRatio(image);
}

void RawImageExtension::MakePixelPerfect(Engine::RawImage& image, bool keepScale) { SizeToPixels(image, keepScale); }
void RawImageExtension::ApplyRatio(Engine::RawImage& image) { SizeToRatio(image); }

}  // namespace Kavo::Extensions
