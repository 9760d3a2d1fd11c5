/*
 * Adapts rectangles to the room and shape of the screen area. One behaviour scales its object
 * down, after each layout, until it fits inside its parent. The others wait for the canvas to
 * change between upright and wide, then swap in another rectangle, grid constraint or parent; they
 * note what was there before the first swap, so that turning back can restore it. Subscriptions to
 * the canvas system last from OnEnable to OnDisable.
 */
#include "engine/ui/layout/screen_fit.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_system.hpp"

namespace Engine {

void ShrinkToFit::Describe(Type<ShrinkToFit>& type) {
    type.Base<UIBehaviour>().Field("margin", &ShrinkToFit::margin).Field("content", &ShrinkToFit::content);
}

void ShrinkToFit::OnEnable() {
    Service<CanvasSystem>().onLaidOut.Add(this, &ShrinkToFit::Fit);
    Fit();
}

void ShrinkToFit::OnDisable() { Service<CanvasSystem>().onLaidOut.Remove(this, &ShrinkToFit::Fit); }

void ShrinkToFit::Fit() {
    RectTransform& rect = GetRectTransform();
    const RectTransform* parent = RectTransform::Of(rect.GetSceneObject().Parent());
    if (!parent) return;
    const Vector2 room = glm::max(parent->GetRect().Size() / 2.0f - margin, Vector2(0));
    // Halves are compared because content may sit off centre. A parent of 400 by 300 with a margin
    // of 20 leaves 180 by 130; against a half extent of 200 by 100 that gives 0.9 and 1.3, so the
    // scale is 0.9. The least extent of 1 avoids dividing by zero.
    const Vector2 scales = room / glm::max(HalfExtent(), Vector2(1));
    const Vector3 fitting(std::min({1.0f, scales.x, scales.y}));
    if (rect.LocalScale() != fitting) rect.SetLocalScale(fitting);
}

Vector2 ShrinkToFit::HalfExtent() const {
    const Rect own = GetRectTransform().GetRect();
    if (!content) return own.Size() / 2.0f;
    // The content's own scale is left out, so that it may pop in and out.
    const Rect inner = content->GetRect();
    const Vector2 middle = Vector2(content->LocalPosition()) + inner.Center();
    // Content 100 wide whose centre lies 30 aside reaches 80 from the object's centre, and that
    // farther side counts for both. The two positions share a space when the content is a direct
    // child.
    return glm::abs(middle - own.Center()) + inner.Size() / 2.0f;
}

void UprightBehaviour::Describe(Type<UprightBehaviour>& type) { type.Base<UIBehaviour>(); }

void UprightBehaviour::OnEnable() {
    FollowTurns();
    Follow();
}

void UprightBehaviour::OnDisable() { Service<CanvasSystem>().onReshaped.Remove(this, &UprightBehaviour::Follow); }

void UprightBehaviour::OnParentChanged() {
    if (IsActiveAndEnabled()) Follow();
}

void UprightBehaviour::FollowTurns() { Service<CanvasSystem>().onReshaped.Add(this, &UprightBehaviour::Follow); }

void UprightBehaviour::Follow() {
    const Handle<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    const Vector2 area = canvas->GetRectTransform().GetRect().Size();
    // A square area counts as wide.
    const bool isUpright = area.y > area.x;
    if (wasUpright == isUpright) return;
    // Noted before the turn, so that a Follow set off by it, as by a change of parent, stops at
    // the check above.
    wasUpright = isUpright;
    Turn(isUpright);
}

void UprightRect::Describe(Type<UprightRect>& type) {
    type.Base<UprightBehaviour>()
        .Field("anchor", &UprightRect::anchor)
        .Field("pivot", &UprightRect::pivot)
        .Field("position", &UprightRect::position)
        .Field("size", &UprightRect::size)
        .Field("margin", &UprightRect::margin)
        .Field("scale", &UprightRect::scale);
}

void UprightRect::Turn(bool isUpright) {
    RectTransform& rect = GetRectTransform();
    if (!written) {
        written = Values{rect.AnchorMin(),        rect.AnchorMax(), rect.Pivot(),
                         rect.AnchoredPosition(), rect.SizeDelta(), rect.LocalScale()};
    }
    // Starting from the noted values rather than the present ones keeps turns from adding up, and
    // overwrites what others have set since. A field left unset keeps its noted value.
    Values values = *written;
    if (isUpright) {
        if (anchor) values.anchorMin = values.anchorMax = *anchor;
        values.pivot = pivot.value_or(values.pivot);
        values.position = position.value_or(values.position);
        values.size = size.value_or(values.size);
        if (scale) values.scale = Vector3(*scale);
    }
    Apply(values);
    // A fitter measures within its parent at its object's scale.
    if (scale) Layout::MarkForRebuild(GetSceneObject());
    if (isUpright && margin) {
        rect.SetMargin(*margin);
        // With a margin, `position` shifts the rectangle from where SetMargin leaves it.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + position.value_or(Vector2()));
    }
    GetSceneObject().SendMessage("OnRestingPositionChanged");
}

void UprightRect::Apply(const Values& values) {
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMin(values.anchorMin);
    rect.SetAnchorMax(values.anchorMax);
    rect.SetPivot(values.pivot);
    rect.SetAnchoredPosition(values.position);
    rect.SetSizeDelta(values.size);
    // Without a scale of its own, the behaviour leaves the scale to others, such as ShrinkToFit.
    if (scale) rect.SetLocalScale(values.scale);
}

void UprightGrid::Describe(Type<UprightGrid>& type) {
    type.Base<UprightBehaviour>().Requires<GridLayoutGroup>().Field("columns", &UprightGrid::columns);
}

void UprightGrid::Turn(bool isUpright) {
    const Handle<GridLayoutGroup> grid = GetComponent<GridLayoutGroup>();
    if (!written) written = Values{grid->GetConstraint(), grid->ConstraintCount()};
    const Values values = isUpright ? Values{GridLayoutGroup::Constraint::FixedColumnCount, columns} : *written;
    // SetConstraint marks the layout itself, and does nothing if the values are the same.
    grid->SetConstraint(values.constraint, values.count);
}

void UprightParent::Describe(Type<UprightParent>& type) {
    type.Base<UprightBehaviour>().Field("parent", &UprightParent::parent);
}

void UprightParent::Turn(bool isUpright) {
    if (!parent) return;
    SceneObject& object = GetSceneObject();
    if (!writtenParent) {
        writtenParent = object.Parent();
        writtenIndex = object.SiblingIndex();
    }
    if (isUpright) {
        object.SetParent(parent, false);
    } else {
        object.SetParent(writtenParent, false);
        // The index counts among the old parent's children, so it is set once the object is back
        // there.
        object.SetSiblingIndex(writtenIndex);
    }
}

}  // namespace Engine
