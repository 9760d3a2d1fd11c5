/*
 * Moves the content by setting its anchored position, with Range as the limits. Drag and wheel
 * events move it at once; LateUpdate then either measures the speed of a drag or lets Coast carry
 * on with that speed, and last updates the scroll bars. Whether `drag` is set decides between the
 * two. Scroll bars report back through onValueChanged, which leads to SetNormalizedPosition.
 */
#include "engine/ui/controls/scroll_view.hpp"

#include "engine/core/time.hpp"
#include "engine/core/type.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/layout/layout.hpp"

namespace Engine {
namespace {

constexpr float SpringTime = 0.1f;
constexpr float RestingSpeed = 1;
constexpr float RestingDistance = 0.05f;
// How quickly, per second, the measured speed follows the finger.
constexpr float SpeedTracking = 15;

Vector2 ClampTo(const Rect& range, Vector2 point) { return glm::clamp(point, range.Min(), range.Max()); }

// The further the pull, the less the content follows, and never by more than the viewport's size.
Vector2 Resisted(Vector2 pull, Vector2 viewSize) {
    // In a view of 200, a pull of 100 moves the content about 43 and a pull of 1000 about 147. The
    // lower bound of 1 keeps an empty view from dividing by zero.
    constexpr float Give = 0.55f;
    return pull * Give / (1.0f + glm::abs(pull) * Give / glm::max(viewSize, 1.0f));
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<UIBehaviour>()
        .Requires<RectTransform>()
        .Field("content", &ScrollView::content, Required)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("elastic", &ScrollView::elastic)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollView::verticalScrollbar);
}

void ScrollView::OnEnable() {
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.Add(this, &ScrollView::SetHorizontalNormalizedPosition);
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Add(this, &ScrollView::SetVerticalNormalizedPosition);
}

void ScrollView::OnDisable() {
    if (horizontalScrollbar) {
        horizontalScrollbar->onValueChanged.Remove(this, &ScrollView::SetHorizontalNormalizedPosition);
    }
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Remove(this, &ScrollView::SetVerticalNormalizedPosition);
    // Without this, a view enabled again would still follow the old pointer or coast on.
    drag.reset();
    StopMovement();
}

void ScrollView::OnPotentialDrag(PointerEventData& pointer) {
    // A press catches coasting content even if no drag follows.
    if (pointer.button == PointerButton::Left) StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& pointer) {
    if (!content || !IsActiveAndEnabled() || pointer.button != PointerButton::Left) return;
    if (const auto point = Viewport().ScreenToLocalPoint(pointer.position, pointer.PressEventCamera())) {
        // The last field starts at the present position, so the first measured frame holds no
        // jump.
        drag = Drag{pointer.pointerId, *point, content->AnchoredPosition(), content->AnchoredPosition()};
    }
}

void ScrollView::OnDrag(PointerEventData& pointer) {
    if (!content || !drag || drag->pointerId != pointer.pointerId) return;
    const auto point = Viewport().ScreenToLocalPoint(pointer.position, pointer.PressEventCamera());
    if (!point) return;
    // Counted from the start of the drag, not from the last event, so resistance does not add up
    // and the content meets the finger again on the way back.
    const Vector2 wanted = drag->contentStart + *point - drag->pointerStart;
    const Vector2 allowed = ClampTo(Range(), wanted);
    MoveContent(elastic ? allowed + Resisted(wanted - allowed, Viewport().Size()) : allowed);
}

void ScrollView::OnEndDrag(PointerEventData& pointer) {
    if (!drag || drag->pointerId != pointer.pointerId) return;
    drag.reset();
    // Coast would drop the speed only within the range; outside it, the spring would still start
    // with it.
    if (decelerationRate <= 0) StopMovement();
}

void ScrollView::OnScroll(PointerEventData& pointer) {
    if (!content) return;
    Vector2 steps = -pointer.scrollDelta;
    // Most wheels turn only one way, which then serves a view that scrolls only sideways.
    if (!vertical && steps.x == 0) steps.x = pointer.scrollDelta.y;
    StopMovement();
    MoveContent(ClampTo(Range(), content->AnchoredPosition() + steps * scrollSensitivity));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    // The speed is divided by the frame time, so a frame without time must not get further.
    if (!content || seconds <= 0) return;
    // Range needs the sizes after layout, not those from before this frame's changes.
    Layout::RebuildNow();
    if (drag) {
        const Vector2 position = content->AnchoredPosition();
        const Vector2 moved = position - std::exchange(drag->contentLastFrame, position);
        // Blends in each frame's speed, by a quarter at 60 frames per second, so that one uneven
        // frame does not decide the speed on release.
        velocity = Lerp(velocity, moved / seconds, seconds * SpeedTracking);
    } else {
        Coast(seconds);
    }
    UpdateScrollbars();
}

// Handles each axis by itself: beyond the range it springs back, within it the speed fades.
// Content may coast past an end, and the next frame's spring then fetches it.
void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    Vector2 position = content->AnchoredPosition();
    const Vector2 allowed = ClampTo(range, position);
    for (const LayoutAxis axis : {Horizontal, Vertical}) {
        if (std::abs(position[axis] - allowed[axis]) > RestingDistance) {
            position[axis] =
                Math::SmoothDamp(position[axis], allowed[axis], velocity[axis], SpringTime, Math::Infinity, seconds);
        } else {
            // The power makes the fading independent of the frame rate: 0.135 leaves 13.5% after a
            // second, however many frames it had.
            velocity[axis] *= std::pow(Math::Clamp01(decelerationRate), seconds);
            // Fading alone would never quite reach zero.
            if (std::abs(velocity[axis]) < RestingSpeed) velocity[axis] = 0;
            position[axis] = allowed[axis] + velocity[axis] * seconds;
        }
    }
    MoveContent(elastic ? position : ClampTo(range, position));
}

// Needs `content` to be set, which the callers check first. Without a parent rectangle, the view's
// own one serves.
const RectTransform& ScrollView::Viewport() const {
    const RectTransform* viewport = RectTransform::Of(content->GetSceneObject().Parent());
    return viewport ? *viewport : GetRectTransform();
}

// On one axis, with a view from 0 to 100, content of 300 and anchors and pivot at 0, the range is
// -200 to 0. Sizes below the view's count as the view's, so small content gets a range of no
// length.
Rect ScrollView::Range() const {
    const Rect view = Viewport().GetRect();
    const Vector2 size = glm::max(content->Size() * Vector2(content->LocalScale()), view.Size());
    const Vector2 anchor =
        view.PointAt(content->AnchorMin() + (content->AnchorMax() - content->AnchorMin()) * content->Pivot());
    const Vector2 highest = view.Min() + size * content->Pivot() - anchor;
    return Rect::FromMinMax(highest - (size - view.Size()), highest);
}

Vector2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Rect range = Range();
    const Vector2 position = content->AnchoredPosition();
    // The ends are swapped because the highest position shows the left or bottom end. In a range
    // of -200 to 0, position -50 gives 0.25.
    return {Math::InverseLerp(range.XMax(), range.XMin(), position.x),
            Math::InverseLerp(range.YMax(), range.YMin(), position.y)};
}

void ScrollView::SetNormalizedPosition(LayoutAxis axis, float value) {
    if (!content) return;
    Layout::RebuildNow();
    const Rect range = Range();
    Vector2 position = content->AnchoredPosition();
    position[axis] = Math::Lerp(range.Max()[axis], range.Min()[axis], std::isnan(value) ? 0 : value);
    // Bypasses MoveContent, so code can also set an axis that the player cannot scroll.
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

void ScrollView::MoveContent(Vector2 position) {
    const Vector2 present = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : present.x, vertical ? position.y : present.y});
}

void ScrollView::UpdateScrollbars() {
    const Vector2 view = glm::max(Viewport().Size(), NegligibleLength);
    // The range's size is what the content has beyond the view, so a view of 100 with content of
    // 300 shows a third.
    const Vector2 shown = view / (view + Range().Size());
    if (horizontalScrollbar) horizontalScrollbar->Show(NormalizedPosition().x, shown.x);
    if (verticalScrollbar) verticalScrollbar->Show(NormalizedPosition().y, shown.y);
}

}  // namespace Engine
