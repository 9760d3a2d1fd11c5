#pragma once

#include <vector>

#include "engine/ui/layout/layout.hpp"

namespace Engine {

// Places the active children of its object, in their order.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    static void Describe(Type<LayoutGroup>& type);

    const RectOffset& Padding() const { return padding; }

    LayoutSizes Measure(LayoutAxis axis) const override { return totals[axis]; }
    void OnChildrenChanged() override { SetDirty(); }

protected:
    // The children that take part.
    std::vector<RectTransform*> LayoutChildren() const;
    // What the children need between them; the padding is added.
    void SetContentSizes(LayoutAxis axis, LayoutSizes sizes);
    // Its own size less the padding.
    float InnerSize(LayoutAxis axis) const;
    // Offsets run from the left or down from the top. This is the one at which content of that size is aligned.
    float AlignedOffset(LayoutAxis axis, float contentSize) const;
    // From 0 for the left or the top to 1 for the other end.
    float AlignmentAlong(LayoutAxis axis) const;
    static void PlaceChild(RectTransform& child, LayoutAxis axis, float offset, float size);

private:
    RectOffset padding;
    Alignment childAlignment = Alignment::TopLeft;

    LayoutSizes totals[2];
};

// A row or a column. Children keep their own sizes along an axis that it does not control.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    void CalculateLayoutInput(LayoutAxis axis) override;
    void SetLayout(LayoutAxis axis) override;

protected:
    explicit LinearLayoutGroup(LayoutAxis direction) : direction(direction) {}

private:
    bool Controls(LayoutAxis axis) const { return axis == Horizontal ? controlWidth : controlHeight; }
    LayoutSizes SizesOf(const RectTransform& child, LayoutAxis axis) const;
    void PlaceAlong(LayoutAxis axis);
    void PlaceAcross(LayoutAxis axis);

    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    // Every child takes a share of the spare room.
    bool expandWidth = false;
    bool expandHeight = false;

    LayoutAxis direction;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Vertical) {}
};

// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    // Flexible takes as many columns as fit.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(Type<GridLayoutGroup>& type);

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value);
    Vector2 Spacing() const { return spacing; }
    Constraint GetConstraint() const { return constraint; }
    // At least 1.
    int ConstraintCount() const { return std::max(constraintCount, 1); }
    void SetConstraint(Constraint value, int count);

    void CalculateLayoutInput(LayoutAxis axis) override;
    void SetLayout(LayoutAxis axis) override;

private:
    // The columns and rows that so many children take.
    glm::ivec2 CellCounts(int childCount) const;
    float Span(LayoutAxis axis, int cellCount) const;

    Vector2 cellSize{100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}  // namespace Engine
