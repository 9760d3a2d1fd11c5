/*
 * Turns pointer positions into fractions of a track, and values into anchors. TrackControl does
 * the geometry and passes a fraction to DragTo; Slider and Scrollbar turn it into a value, and
 * their SetValue clamps, redraws and then notifies. Direction is dealt with in FractionAt and
 * AnchorPart, so the derived classes need not know it.
 */
#include "engine/ui/controls/slider.hpp"

#include "engine/core/type.hpp"

namespace Engine {

void TrackControl::Describe(Type<TrackControl>& type) {
    type.Base<Control>().Field("handle", &TrackControl::handle).Field("direction", &TrackControl::direction);
}

void TrackControl::OnPointerDown(PointerEventData& pointer) {
    grabOffset = 0;
    const auto point = Track().ScreenToWorldPoint(pointer.position, pointer.PressEventCamera());
    if (point && handle && handle->ContainsScreenPoint(pointer.position, pointer.PressEventCamera())) {
        // Keeps the handle from jumping to the pointer: grabbed at 0.55 with its middle at 0.5, it
        // is wanted at 0.7 once the pointer reaches 0.75.
        grabOffset = FractionAt(*point) - FractionAt(handle->TransformPoint({handle->GetRect().Center(), 0}));
    } else {
        OnDrag(pointer);
    }
}

void TrackControl::OnDrag(PointerEventData& pointer) {
    if (!IsInteractable() || pointer.button != PointerButton::Left) return;
    const auto point = Track().ScreenToWorldPoint(pointer.position, pointer.PressEventCamera());
    if (point) DragTo(FractionAt(*point) - grabOffset);
}

void TrackControl::AnchorPart(const Handle<RectTransform>& part, float from, float to) const {
    if (!part) return;
    Vector2 min = part->AnchorMin();
    Vector2 max = part->AnchorMax();
    // Reversing also swaps the ends: 0 to 0.3 becomes 0.7 to 1, so min stays below max.
    min[TrackAxis()] = IsReversed() ? 1 - to : from;
    max[TrackAxis()] = IsReversed() ? 1 - from : to;
    part->SetAnchors(min, max);
}

LayoutAxis TrackControl::TrackAxis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? Horizontal : Vertical;
}

bool TrackControl::IsReversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

const RectTransform& TrackControl::Track() const {
    const RectTransform* track = handle ? RectTransform::Of(handle->GetSceneObject().Parent()) : nullptr;
    return track ? *track : GetRectTransform();
}

// Not clamped: a point beyond the track gives less than 0 or more than 1, and SetValue limits the
// result.
float TrackControl::FractionAt(Vector3 worldPoint) const {
    const Rect rect = Track().GetRect();
    const float length = rect.Size()[TrackAxis()];
    if (length <= 0) return 0;
    const float fraction = (Track().InverseTransformPoint(worldPoint)[TrackAxis()] - rect.Min()[TrackAxis()]) / length;
    return IsReversed() ? 1 - fraction : fraction;
}

void Slider::Describe(Type<Slider>& type) {
    type.Base<TrackControl>()
        .Field("fill", &Slider::fill)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value);
}

void Slider::SetValue(float newValue) {
    // Clamping comes after rounding, so the value cannot leave the range.
    if (!Change(value, Math::Clamp(wholeNumbers ? Math::Round(newValue) : newValue, minValue, maxValue))) return;
    UpdateVisuals();
    onValueChanged(value);
}

void Slider::UpdateVisuals() {
    AnchorPart(fill, 0, NormalizedValue());
    AnchorPart(handle, NormalizedValue(), NormalizedValue());
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<TrackControl>().Field("value", &Scrollbar::value).Field("size", &Scrollbar::size);
}

void Scrollbar::SetValue(float newValue) {
    if (!Change(value, Math::Clamp01(newValue))) return;
    UpdateVisuals();
    onValueChanged(value);
}

// Skips onValueChanged because a ScrollView calls this every frame and listens to it; an echo
// would zero its speed and stop the coasting.
void Scrollbar::Show(float newValue, float newSize) {
    value = Math::Clamp01(newValue);
    size = Math::Clamp01(newSize);
    UpdateVisuals();
}

// The value spreads over the track that the handle leaves free: value 0.5 and size 0.2 span 0.4 to
// 0.6.
void Scrollbar::UpdateVisuals() { AnchorPart(handle, value * (1 - size), value * (1 - size) + size); }

void Scrollbar::DragTo(float fraction) {
    // The inverse of UpdateVisuals. A handle that fills the track has nowhere to go, and would
    // divide by zero.
    if (size < 1) SetValue((fraction - size / 2) / (1 - size));
}

}  // namespace Engine
