#pragma once

#include <array>
#include <optional>

#include "engine/scene/transform.hpp"
#include "engine/ui/alignment.hpp"

namespace Engine {

class Camera;

// A rectangle that hangs from two anchors, which are fractions of its parent's rectangle. Its size is the span between
// the anchors plus the size delta, and its pivot lies at the anchored position.
class RectTransform : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    // Null for an object with a plain transform, and for none.
    static RectTransform* Of(const SceneObject* object);

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { Resize(anchorMin, value); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { Resize(anchorMax, value); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Resize(pivot, value); }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Resize(sizeDelta, value); }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector3 AnchoredPosition3D() const { return {anchoredPosition, Transform::LocalPosition().z}; }
    void SetAnchoredPosition3D(Vector3 value);

    // From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vector2 min, Vector2 max);
    // As `margin` in content: a stretched axis is inset at both ends, any other moves away from the edge it hangs from.
    void SetMargin(const RectOffset& margin);

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 value) override;

    // In its own space, whose origin is the pivot.
    Rect GetRect() const { return Rect::FromPositionSize(-pivot * Size(), Size()); }
    Vector2 Size() const;
    // These keep the anchors.
    void SetSize(Vector2 value);
    void SetSize(LayoutAxis axis, float value);
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    // The point of its plane under a screen point. No camera stands for a canvas that lies over the screen.
    std::optional<Vector3> ScreenToWorldPoint(Vector2 screenPoint, Handle<Camera> camera) const;
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint, Handle<Camera> camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, Handle<Camera> camera) const;

    void OnFieldsSet() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Read(RectTransform& rect, const ContentNode& node, ContentReader& reader);
    void ReadAnchor(const ContentNode& node, ContentReader& reader);
    void ApplyMargin(const RectOffset& margin);

    void Resize(Vector2& field, Vector2 value);
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100};
    mutable Vector2 size;
    mutable std::uint32_t sizeRevision = 0;
};

}  // namespace Engine
