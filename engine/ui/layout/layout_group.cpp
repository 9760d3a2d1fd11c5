/*
 * Places children in a row, a column or a grid, one axis at a time. CalculateLayoutInput works out
 * what the children need and stores it with the padding, where the group above or a fitter can
 * read it; SetLayout then divides the size that the group was really given. The input step has to
 * come first, because a linear group shares out room by the stored totals. A flexible grid derives
 * its rows from its width, so widths must be settled before heights.
 */
#include "engine/ui/layout/layout_group.hpp"

#include <algorithm>

#include "engine/core/type.hpp"

namespace Engine {
namespace {

int DivideRoundingUp(int dividend, int divisor) { return (dividend + divisor - 1) / divisor; }

bool IgnoresLayout(const SceneObject& object) {
    const Handle<LayoutElement> element = object.GetComponent<LayoutElement>();
    return element && element->IsEnabled() && element->IgnoreLayout();
}

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Base<LayoutController>()
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const SceneObject* child : GetSceneObject().Children()) {
        RectTransform* rect = RectTransform::Of(child);
        if (rect && child->IsActiveInHierarchy() && !IgnoresLayout(*child)) children.push_back(rect);
    }
    return children;
}

void LayoutGroup::SetContentSizes(LayoutAxis axis, LayoutSizes sizes) {
    const float margins = padding.Total()[axis];
    // `flexible` is a weight, not a length, so the margins do not belong in it.
    totals[axis] = {sizes.min + margins, sizes.preferred + margins, sizes.flexible};
}

float LayoutGroup::InnerSize(LayoutAxis axis) const { return GetRectTransform().Size()[axis] - padding.Total()[axis]; }

float LayoutGroup::AlignedOffset(LayoutAxis axis, float contentSize) const {
    // In a width of 200 padded by 10 on each side, centred content of 100 starts at 10 + 80 * 0.5
    // = 50. Content too large makes the remainder negative, so when centred it sticks out on both
    // sides.
    return (axis == Horizontal ? padding.left : padding.top) + (InnerSize(axis) - contentSize) * AlignmentAlong(axis);
}

float LayoutGroup::AlignmentAlong(LayoutAxis axis) const {
    const Vector2 point = NormalizedPoint(childAlignment);
    return axis == Horizontal ? point.x : 1 - point.y;
}

void LayoutGroup::PlaceChild(RectTransform& child, LayoutAxis axis, float offset, float size) {
    // With both anchors in the parent's top left corner, the anchored position is that of the
    // pivot from there, y counting upward. A height of 50 at offset 20 with a middle pivot gives
    // -20 - 50 + 25 = -45.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSize(axis, size);
    Vector2 position = child.AnchoredPosition();
    position[axis] = (axis == Horizontal ? offset : -offset - size) + size * child.Pivot()[axis];
    child.SetAnchoredPosition(position);
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("controlWidth", &LinearLayoutGroup::controlWidth)
        .Field("controlHeight", &LinearLayoutGroup::controlHeight)
        .Field("expandWidth", &LinearLayoutGroup::expandWidth)
        .Field("expandHeight", &LinearLayoutGroup::expandHeight);
}

LayoutSizes LinearLayoutGroup::SizesOf(const RectTransform& child, LayoutAxis axis) const {
    // PlaceChild brings the anchors together, which makes SizeDelta the size itself. Used as both
    // minimum and preferred, it keeps the child from growing or shrinking.
    const float own = child.SizeDelta()[axis];
    LayoutSizes sizes = Controls(axis) ? Layout::SizesOf(child.GetSceneObject(), axis) : LayoutSizes{own, own};
    if (axis == Horizontal ? expandWidth : expandHeight) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::CalculateLayoutInput(LayoutAxis axis) {
    LayoutSizes total;
    float gap = 0;
    for (const RectTransform* child : LayoutChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        if (axis == direction) {
            total = {total.min + gap + sizes.min, total.preferred + gap + sizes.preferred,
                     total.flexible + sizes.flexible};
            // The gap is zero up to the first child, so three of 50 with a spacing of 10 come to
            // 170.
            gap = spacing;
        } else {
            total = {std::max(total.min, sizes.min), std::max(total.preferred, sizes.preferred),
                     std::max(total.flexible, sizes.flexible)};
        }
    }
    SetContentSizes(axis, total);
}

void LinearLayoutGroup::SetLayout(LayoutAxis axis) { axis == direction ? PlaceAlong(axis) : PlaceAcross(axis); }

// Every child gets its minimum, then all grow alike toward their preferred sizes, and the flexible take the rest.
void LinearLayoutGroup::PlaceAlong(LayoutAxis axis) {
    const LayoutSizes total = Measure(axis);
    const float available = GetRectTransform().Size()[axis];
    // Two children with minimum 50 and preferred 100 in a room of 150 have a growth of 0.5 and get
    // 75 each. In 260, with equal flexible weights, the spare 60 adds 30 to each 100.
    const float growth = Math::InverseLerp(total.min, total.preferred, available);
    const float spare = total.flexible > 0 ? std::max(available - total.preferred, 0.0f) : 0;
    const float used = Math::Lerp(total.min, total.preferred, growth) + spare - Padding().Total()[axis];

    // When even the minimum sizes do not fit, the limit keeps the content at its leading padding
    // and lets it run over at the far end.
    float offset = AlignedOffset(axis, std::min(used, InnerSize(axis)));
    for (RectTransform* child : LayoutChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float share = spare > 0 ? spare * sizes.flexible / total.flexible : 0;
        const float cell = Math::Lerp(sizes.min, sizes.preferred, growth) + share;
        const float size = Controls(axis) ? cell : sizes.min;
        // An uncontrolled child keeps its size and is aligned inside its cell.
        PlaceChild(*child, axis, offset + (cell - size) * AlignmentAlong(axis), size);
        offset += cell + spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(LayoutAxis axis) {
    for (RectTransform* child : LayoutChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const bool stretches = Controls(axis) && sizes.flexible > 0;
        // In a room of 200 a child that prefers 120 gets 120, or 200 if it stretches; the weight
        // is just a yes or no here. The minimum wins even when it does not fit.
        const float size = Math::Clamp(InnerSize(axis), sizes.min, stretches ? Math::Infinity : sizes.preferred);
        PlaceChild(*child, axis, AlignedOffset(axis, size), size);
    }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::SetCellSize(Vector2 value) {
    if (Change(cellSize, value)) SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value, int count) {
    if (constraint == value && constraintCount == count) return;
    constraint = value;
    constraintCount = count;
    SetDirty();
}

glm::ivec2 GridLayoutGroup::CellCounts(int childCount) const {
    int columns = ConstraintCount();
    if (constraint == Constraint::FixedRowCount) columns = DivideRoundingUp(childCount, ConstraintCount());
    if (constraint == Constraint::Flexible) {
        constexpr float Tolerance = 0.001f;
        // The extra spacing makes up for the last column having none after it: a room of 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The tolerance keeps rounding from
        // losing a column that fits exactly.
        columns = Math::FloorToInt((InnerSize(Horizontal) + spacing.x + Tolerance) / (cellSize.x + spacing.x));
    }
    // No children still give one column, so the division below is by 1 and yields no rows.
    columns = std::max(std::min(columns, childCount), 1);
    return {columns, DivideRoundingUp(childCount, columns)};
}

float GridLayoutGroup::Span(LayoutAxis axis, int cellCount) const {
    return cellCount > 0 ? cellCount * (cellSize + spacing)[axis] - spacing[axis] : 0;
}

void GridLayoutGroup::CalculateLayoutInput(LayoutAxis axis) {
    const int childCount = static_cast<int>(LayoutChildren().size());
    if (axis == Horizontal && constraint == Constraint::Flexible) {
        // The width is not settled yet, so the grid asks for one column at least and prefers a
        // roughly square shape: ten children give 4 columns.
        return SetContentSizes(axis, {Span(axis, 1), Span(axis, Math::CeilToInt(std::sqrt(childCount)))});
    }
    const float span = Span(axis, CellCounts(childCount)[axis]);
    SetContentSizes(axis, {span, span});
}

void GridLayoutGroup::SetLayout(LayoutAxis axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int childCount = static_cast<int>(children.size());
    const glm::ivec2 counts = CellCounts(childCount);
    const float start = AlignedOffset(axis, Span(axis, counts[axis]));
    for (int i = 0; i < childCount; ++i) {
        // With three columns, child 4 lands in column 1 of row 1, counting from zero.
        const int cell = axis == Horizontal ? i % counts.x : i / counts.x;
        PlaceChild(*children[i], axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

}  // namespace Engine
