#pragma once

#include "engine/pointer/pointer_handlers.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace Engine {

class Scrollbar;

// Moves its content inside the content's parent, the viewport, by drag, wheel and scroll bar. It clips nothing itself:
// give the viewport a RectMask.
class ScrollView : public UIBehaviour,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Handle<RectTransform> Content() const { return content; }
    bool ScrollsHorizontally() const { return horizontal; }
    bool ScrollsVertically() const { return vertical; }

    // 0 shows the left or the bottom end of the content and 1 the other end. Setting one stops the movement.
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(Horizontal, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(Vertical, value); }
    void StopMovement() { velocity = {}; }

    void OnPotentialDrag(PointerEventData& pointer) override;
    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;
    void OnScroll(PointerEventData& pointer) override;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Drag {
        int pointerId = 0;
        Vector2 pointerStart;
        Vector2 contentStart;
        Vector2 contentLastFrame;
    };

    const RectTransform& Viewport() const;
    // The anchored positions at which the content covers the viewport. Content that is smaller rests by its pivot.
    Rect Range() const;
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(LayoutAxis axis, float value);
    void MoveContent(Vector2 position);
    void Coast(float seconds);
    void UpdateScrollbars();

    Handle<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    // The content can be pulled past its ends, and springs back.
    bool elastic = true;
    // The part of its speed that coasting content has left after a second; 0 for no coasting.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40;
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;

    std::optional<Drag> drag;
    Vector2 velocity;
};

}  // namespace Engine
