#pragma once

#include "engine/core/multicast.hpp"
#include "engine/pointer/pointer_handlers.hpp"
#include "engine/ui/controls/control.hpp"

namespace Engine {

// A handle that is dragged along the rectangle of its parent. A press beside the handle fetches it to the pointer.
class TrackControl : public Control, public IPointerDownHandler, public IPotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(Type<TrackControl>& type);

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPotentialDrag(PointerEventData& pointer) override { pointer.useDragThreshold = false; }
    void OnDrag(PointerEventData& pointer) override;

    void OnFieldsSet() override { UpdateVisuals(); }
    void OnEnable() override { UpdateVisuals(); }

    Multicast<float> onValueChanged;

protected:
    virtual void UpdateVisuals() = 0;
    // The middle of the handle is wanted at this fraction of the track.
    virtual void DragTo(float fraction) = 0;
    // Anchors a part between two fractions of the track, leaving the other axis alone.
    void AnchorPart(const Handle<RectTransform>& part, float from, float to) const;

    Handle<RectTransform> handle;

private:
    LayoutAxis TrackAxis() const;
    bool IsReversed() const;
    const RectTransform& Track() const;
    float FractionAt(Vector3 worldPoint) const;

    Direction direction = Direction::LeftToRight;

    float grabOffset = 0;
};

// Picks a number from a range. The fill is stretched over its parent as far as the value.
class Slider : public TrackControl {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    // Tells the handlers when the value has changed.
    void SetValue(float newValue);
    float NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, value); }

private:
    void UpdateVisuals() override;
    void DragTo(float fraction) override { SetValue(Math::Lerp(minValue, maxValue, fraction)); }

    Handle<RectTransform> fill;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
};

// Its value runs from 0 to 1, and its handle takes up `size` of the track.
class Scrollbar : public TrackControl {
public:
    static void Describe(Type<Scrollbar>& type);

    float Value() const { return value; }
    // Tells the handlers when the value has changed.
    void SetValue(float newValue);
    float Size() const { return size; }
    // Takes over a scroll view's state, and tells no one.
    void Show(float newValue, float newSize);

private:
    void UpdateVisuals() override;
    void DragTo(float fraction) override;

    float value = 0;
    float size = 0.2f;
};

}  // namespace Engine
