/*
 * Two helpers for scroll views. The nested view decides at the start of a drag whether the drag is
 * its own or its parent's, and holds to that until the drag ends. The snapping component waits for
 * the end of a drag, finds the closest active child and tweens the view's normalized position to
 * it.
 */
#include "framework/interface/widgets/scrolling.hpp"

#include <algorithm>

#include "engine/core/type.hpp"
#include "engine/tween/tween.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"

namespace Kavo::UI::Widgets::Components {

using Engine::PointerEventData;
using Engine::ScrollView;

void ScrollRectNested::Describe(Engine::Type<ScrollRectNested>& type) {
    type.Base<ScrollView>().Field("parentScrollRect", &ScrollRectNested::parentScrollRect);
}

void ScrollRectNested::Awake() {
    const Engine::SceneObject* parent = GetSceneObject().Parent();
    // The search starts one level up, since this object is itself a scroll view and would be found
    // first. A parent that was set beforehand is kept.
    if (!parentScrollRect && parent) parentScrollRect = parent->GetComponentInParent<ScrollView>();
}

void ScrollRectNested::OnPotentialDrag(PointerEventData& pointer) {
    // The direction is not known yet, so both views are told to get ready.
    if (parentScrollRect) parentScrollRect->OnPotentialDrag(pointer);
    ScrollView::OnPotentialDrag(pointer);
}

void ScrollRectNested::OnBeginDrag(PointerEventData& pointer) {
    const Engine::Vector2 moved = glm::abs(pointer.delta);
    // In a view that scrolls only vertically, a first move of (8, 3) goes to the parent, and (3,
    // 8) stays here. An even move such as (5, 5) stays here too.
    routeToParent = (!ScrollsHorizontally() && moved.x > moved.y) || (!ScrollsVertically() && moved.x < moved.y);
    if (!routeToParent) return ScrollView::OnBeginDrag(pointer);
    if (parentScrollRect) parentScrollRect->OnBeginDrag(pointer);
}

void ScrollRectNested::OnDrag(PointerEventData& pointer) {
    if (!routeToParent) return ScrollView::OnDrag(pointer);
    if (parentScrollRect) parentScrollRect->OnDrag(pointer);
}

void ScrollRectNested::OnEndDrag(PointerEventData& pointer) {
    // Reads the choice and clears it in one step, so that the next drag starts undecided.
    if (!std::exchange(routeToParent, false)) return ScrollView::OnEndDrag(pointer);
    if (parentScrollRect) parentScrollRect->OnEndDrag(pointer);
}

void ScrollSnap::Describe(Engine::Type<ScrollSnap>& type) {
    type.Base<CachedComponent>().Field("snapTime", &ScrollSnap::snapTime);
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
    const auto view = GetComponent<ScrollView>();
    if (!view || !view->Content()) return;
    std::vector<Child> children;
    Extensions::RectTransformExtension::GetActivateChilds(*view->Content(), children);
    // The list passed on is the one searched, so the child's index in Snap counts active children
    // only.
    Snap(children, Extensions::ScrollRectExtension::GetClosestTransform(*view, children));
}

void ScrollSnap::Snap(const std::vector<Child>& children, Child child) {
    const auto view = GetComponent<ScrollView>();
    const bool isHorizontal = view->ScrollsHorizontally();
    float position = 0;
    if (children.size() >= 2) {
        // The child has to be in the list, or the position falls outside 0 to 1. The second of
        // five gives 1 / 4 = 0.25, which becomes 0.75 in a column that begins at the top. With
        // fewer than two children the position stays 0, and there is no division by zero.
        position = static_cast<float>(std::ranges::find(children, child) - children.begin()) / (children.size() - 1);
        // The vertical position counts from the bottom, but a column usually begins at the top.
        if (!isHorizontal && children.front()->LocalPosition().y > children.back()->LocalPosition().y) {
            position = 1 - position;
        }
    }

    const auto read =
        isHorizontal ? &ScrollView::HorizontalNormalizedPosition : &ScrollView::VerticalNormalizedPosition;
    const auto write =
        isHorizontal ? &ScrollView::SetHorizontalNormalizedPosition : &ScrollView::SetVerticalNormalizedPosition;
    // An earlier glide that is still running would fight the new one over the same position.
    Engine::Tween::KillAll(view);
    Engine::Tween::Start(view, snapTime)
        .Add(Engine::Tweened::Property(view, read, write, position))
        .OnIterationEnd(Engine::Bind(this, [this, child] { OnSnapped(child); }));
}

}  // namespace Kavo::UI::Widgets::Components
