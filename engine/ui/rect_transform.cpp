/*
 * Reads rectangles from content, and turns anchors, pivot, size delta and anchored position into
 * sizes, local positions and screen hits. Nearly all of it rests on the parent's rectangle: Size
 * and AnchorPoint ask ParentRect, which asks the parent for its own size, and so on up to the
 * first object without a rectangle. Setters store a value and mark the transform changed; those
 * that alter the shape go through Resize, which also asks for a layout rebuild. The computed size
 * is cached against the transform's revision, so a write that skips the setters must mark the
 * change by other means.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

#include "engine/assets/content_reader.hpp"
#include "engine/math/ray.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/layout/layout.hpp"

namespace Engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vector2 min;
    // A preset with one point has both anchors there, so neither axis is stretched.
    Vector2 max = min;
};

constexpr AnchorPreset AnchorPresets[] = {
    {"top-left", {0, 1}},
    {"top", {0.5f, 1}},
    {"top-right", {1, 1}},
    {"left", {0, 0.5f}},
    {"center", {0.5f, 0.5f}},
    {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}},
    {"bottom", {0.5f, 0}},
    {"bottom-right", {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
};

const AnchorPreset* FindPreset(const ContentNode& node, ContentReader& reader) {
    std::vector<std::string_view> names;
    for (const AnchorPreset& preset : AnchorPresets) {
        if (preset.name == node.Text()) return &preset;
        // Gathered for the error report, which is reached only after every preset has failed to
        // match.
        names.push_back(preset.name);
    }
    reader.Unknown(node, "there is no anchor", node.Text(), names);
    return nullptr;
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Transform>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Reader(&RectTransform::Read);
}

// The shorthand keys apply in a fixed order, wherever they are written.
void RectTransform::Read(RectTransform& rect, const ContentNode& node, ContentReader& reader) {
    if (node.IsScalar()) return rect.ReadAnchor(node, reader);
    if (const ContentNode* anchor = node.Find("anchor")) rect.ReadAnchor(*anchor, reader);
    // With both anchors written, the default size delta of 100 would be added to the span between
    // them. It is cleared before the fields are read, so that a written sizeDelta still counts.
    if (node.Find("anchorMin") && node.Find("anchorMax")) rect.sizeDelta = {};
    reader.ReadFields(node, rect, {"anchor", "size", "width", "height", "margin", "position"});
    if (const ContentNode* size = node.Find("size")) reader.Read(*size, rect.sizeDelta);
    // Follows `size`, so that a width or height overrides that one axis of it.
    if (const ContentNode* width = node.Find("width")) reader.Read(*width, rect.sizeDelta.x);
    if (const ContentNode* height = node.Find("height")) reader.Read(*height, rect.sizeDelta.y);
    const ContentNode* margin = node.Find("margin");
    if (margin) rect.ApplyMargin(reader.Read<RectOffset>(*margin));
    if (const ContentNode* position = node.Find("position")) {
        // ApplyMargin has already set the anchored position, so with a margin the position is
        // added to it; without one it replaces what was there.
        rect.anchoredPosition = (margin ? rect.anchoredPosition : Vector2()) + reader.Read<Vector2>(*position);
    }
}

void RectTransform::ReadAnchor(const ContentNode& node, ContentReader& reader) {
    if (node.IsList()) {
        // A list gives one point for both anchors and, unlike a preset, leaves pivot and size
        // delta alone.
        anchorMin = anchorMax = reader.Read<Vector2>(node);
    } else if (const AnchorPreset* preset = FindPreset(node, reader)) {
        anchorMin = preset->min;
        anchorMax = preset->max;
        pivot = (anchorMin + anchorMax) / 2.0f;
        // Clears the size delta on a stretched axis and keeps it on the other: "stretch-top" spans
        // (1, 0), so (100, 100) becomes (0, 100).
        sizeDelta *= 1.0f - (anchorMax - anchorMin);
    }
}

// A stretched axis is inset at both ends; any other keeps its size and moves away from the edge it hangs from.
void RectTransform::ApplyMargin(const RectOffset& margin) {
    const Vector2 low(margin.left, margin.bottom);
    const Vector2 high(-margin.right, -margin.top);
    for (const LayoutAxis axis : {Horizontal, Vertical}) {
        const bool isStretched = anchorMin[axis] != anchorMax[axis];
        if (isStretched) sizeDelta[axis] = high[axis] - low[axis];
        // Stretched with left 10, right 20 and pivot 0.5, the size delta is -30 and the position
        // -5: in a parent 200 wide the rectangle runs from 10 to 180. Unstretched, an anchor at 0
        // gives 10 and an anchor at 1 gives -20.
        anchoredPosition[axis] = Math::Lerp(low[axis], high[axis], isStretched ? pivot[axis] : anchorMin[axis]);
    }
}

void RectTransform::SetMargin(const RectOffset& margin) {
    const Vector2 writtenSize = sizeDelta;
    const Vector2 writtenPosition = anchoredPosition;
    ApplyMargin(margin);
    // ApplyMargin writes the fields directly. The old value is put back while the new one is
    // passed on, so that the setter sees a difference and marks the change; otherwise it would
    // find them equal and do nothing.
    SetSizeDelta(std::exchange(sizeDelta, writtenSize));
    SetAnchoredPosition(std::exchange(anchoredPosition, writtenPosition));
}

RectTransform* RectTransform::Of(const SceneObject* object) {
    return object ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // A move marks the transform but asks for no layout rebuild, unlike Resize.
    if (std::exchange(anchoredPosition, value) != value) MarkChanged();
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    SetAnchoredPosition(value);
    // The base transform holds just the depth; x and y come from the anchors and the anchored
    // position.
    Transform::SetLocalPosition({0, 0, value.z});
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // Needs the size delta set on the line before. Offsets of 10 and -20 give a delta of -30 and,
    // with pivot 0.5, a position of 10 - 15 = -5.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Vector3 RectTransform::LocalPosition() const { return AnchoredPosition3D() + Vector3(AnchorPoint(), 0); }

void RectTransform::SetLocalPosition(Vector3 value) { SetAnchoredPosition3D(value - Vector3(AnchorPoint(), 0)); }

// Whatever resizes a rectangle also outdates the placements at and below it, so one revision serves for both.
Vector2 RectTransform::Size() const {
    // The revision is stored as it is compared, so the size is worked out once for each revision.
    if (std::exchange(sizeRevision, Revision()) != Revision()) {
        // A parent 200 wide, anchors at 0 and 1 and a delta of -30 give 170. SetSize solves the
        // same sum for the delta.
        size = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    }
    return size;
}

void RectTransform::SetSize(Vector2 value) { SetSizeDelta(value - ParentRect().Size() * (anchorMax - anchorMin)); }

void RectTransform::SetSize(LayoutAxis axis, float value) {
    Vector2 delta = sizeDelta;
    delta[axis] = value - ParentRect().Size()[axis] * (anchorMax - anchorMin)[axis];
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return TransformPoint({GetRect().PointAt({x, y}), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

std::optional<Vector3> RectTransform::ScreenToWorldPoint(Vector2 screenPoint, Handle<Camera> camera) const {
    const Plane plane(Forward(), Position());
    if (!camera) {
        // Without a camera, screen coordinates serve as world x and y, so the ray starts at the
        // screen point itself.
        const Ray ray({screenPoint, 0}, Axis::Forward);
        return ray.GetPoint(plane.DistanceAlong(ray));
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = plane.Raycast(ray);
    return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screenPoint, Handle<Camera> camera) const {
    const std::optional<Vector3> point = ScreenToWorldPoint(screenPoint, camera);
    const Vector3 scale = LossyScale();
    // A scale of zero on either axis cannot be inverted, so there is no local point, and
    // ContainsScreenPoint answers false.
    if (!point || scale.x == 0 || scale.y == 0) return std::nullopt;
    return InverseTransformPoint(*point);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, Handle<Camera> camera) const {
    const std::optional<Vector2> point = ScreenToLocalPoint(screenPoint, camera);
    return point && GetRect().Contains(*point);
}

void RectTransform::OnFieldsSet() {
    Transform::OnFieldsSet();
    // Fields set from content do not pass through Resize, so the rebuild is asked for here.
    Layout::MarkForRebuild(GetSceneObject());
}

void RectTransform::OnEnable() { Layout::MarkForRebuild(GetSceneObject()); }

void RectTransform::OnDisable() { Layout::MarkForRebuild(GetSceneObject()); }

// `field` is one of this object's own members; writing an equal value costs no rebuild.
void RectTransform::Resize(Vector2& field, Vector2 value) {
    if (std::exchange(field, value) == value) return;
    MarkChanged();
    Layout::MarkForRebuild(GetSceneObject());
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Of(GetSceneObject().Parent());
    // Without a parent rectangle the anchors add nothing, and the size is the size delta itself.
    return parent ? parent->GetRect() : Rect();
}

// Between stretched anchors the pivot picks the point: anchors 0 and 1 with pivot 0.5 give the
// parent's middle.
Vector2 RectTransform::AnchorPoint() const { return ParentRect().PointAt(anchorMin + (anchorMax - anchorMin) * pivot); }

}  // namespace Engine
