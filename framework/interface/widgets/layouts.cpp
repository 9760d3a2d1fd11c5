/*
 * Sizes and places interface rectangles. The fitter, the radial group and the grid do their work
 * in SetLayout, which handles one axis per call. The layout element only answers which size it
 * prefers, and polls for changes in LateUpdate. The last component stands apart from layout and
 * sets anchors from the screen size.
 */
#include "framework/interface/widgets/layouts.hpp"

#include "engine/core/type.hpp"
#include "engine/input/screen.hpp"

using Engine::Vector2;

namespace Kavo::UI::Widgets {

void AdvancedContentSizeFitter::Describe(Engine::Type<AdvancedContentSizeFitter>& type) {
    type.Base<ContentSizeFitter>().Field("padding", &AdvancedContentSizeFitter::padding);
}

void AdvancedContentSizeFitter::SetLayout(Engine::LayoutAxis axis) {
    // An axis without a fitted size is left alone, so padding alone never resizes it. A fitted
    // width of 100 with 20 of horizontal padding in total gives 120.
    if (const std::optional<float> size = FittedSize(axis))
        GetRectTransform().SetSize(axis, *size + padding.Total()[axis]);
}

}  // namespace Kavo::UI::Widgets

namespace Kavo::UI::Widgets::LayoutGroups {

void ParentLayoutElement::Describe(Engine::Type<ParentLayoutElement>& type) {
    type.Base<LayoutElement>()
        .Field("screenHeight", &ParentLayoutElement::screenHeight)
        .Field("screenWidth", &ParentLayoutElement::screenWidth)
        .Field("target", &ParentLayoutElement::target);
}

float ParentLayoutElement::PreferredWidth() const {
    // Both the flag and a target are needed; otherwise the element's own setting counts.
    return screenWidth && target ? target->SizeDelta().x : LayoutElement::PreferredWidth();
}

float ParentLayoutElement::PreferredHeight() const {
    return screenHeight && target ? target->SizeDelta().y : LayoutElement::PreferredHeight();
}

void ParentLayoutElement::LateUpdate() {
    // The target may be resized without this element hearing of it, so the sizes are compared
    // here, and the layout is marked dirty only on a difference, not on every frame.
    if (Change(lastPreferred, {PreferredWidth(), PreferredHeight()})) SetDirty();
}

void RadialLayout::Describe(Engine::Type<RadialLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("envelopeInParent", &RadialLayout::envelopeInParent)
        .Field("radius", &RadialLayout::radius)
        .Field("angleRange", &RadialLayout::angleRange)
        .Field("startAngle", &RadialLayout::startAngle);
}

void RadialLayout::OnEnable() {
    LayoutGroup::OnEnable();
    PlaceChildren();
}

void RadialLayout::PlaceChildren() {
    const std::vector<Engine::RectTransform*> children = LayoutChildren();
    // For a rectangle of 200 by 100 the reach is (100, 50), and the radius is not used.
    const Vector2 reach = envelopeInParent ? GetRectTransform().Size() / 2.0f : Vector2(radius);
    const Vector2 middle(0.5f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Dividing by the count keeps the last child off the first on a full circle: four children
        // stand at 0, 90, 180 and 270 degrees. On a part of a circle the end stays free: two
        // children over 0 to 180 stand at 0 and 90.
        const float degrees = startAngle + (angleRange.max - angleRange.min) * i / children.size();
        const float angle = degrees * Engine::Math::DegToRad;
        children[i]->SetPivot(middle);
        children[i]->SetAnchors(middle, middle);
        // Sine goes to x and cosine to y, so 0 degrees points up and 90 degrees to the right.
        children[i]->SetLocalPosition({reach * Vector2(std::sin(angle), std::cos(angle)), 0});
    }
}

}  // namespace Kavo::UI::Widgets::LayoutGroups

namespace Kavo::UI::UIWidgets::LayoutGroups {

void DynamicGridLayoutGroup::Describe(Engine::Type<DynamicGridLayoutGroup>& type) {
    type.Base<GridLayoutGroup>()
        .Field("keepAspectRatio", &DynamicGridLayoutGroup::keepAspectRatio)
        .Field("aspectRatio", &DynamicGridLayoutGroup::aspectRatio);
}

void DynamicGridLayoutGroup::SetLayout(Engine::LayoutAxis axis) {
    // The cells are fitted before the base class runs, since it places the children by the cell
    // size. Under any other constraint the cell size stays as set.
    if (GetConstraint() == Constraint::FixedColumnCount) FitCells(Engine::Horizontal, Engine::Vertical);
    if (GetConstraint() == Constraint::FixedRowCount) FitCells(Engine::Vertical, Engine::Horizontal);
    GridLayoutGroup::SetLayout(axis);
}

// One spacing is taken off, however many cells there are.
void DynamicGridLayoutGroup::FitCells(Engine::LayoutAxis shared, Engine::LayoutAxis other) {
    Vector2 cell = CellSize();
    // An inner width of 210 with a spacing of 10 and 2 columns gives cells 100 wide; with an
    // aspect ratio of 0.5 they become 50 high.
    cell[shared] = (InnerSize(shared) - Spacing()[shared]) / ConstraintCount();
    if (keepAspectRatio) cell[other] = cell[shared] * aspectRatio;
    SetCellSize(cell);
}

}  // namespace Kavo::UI::UIWidgets::LayoutGroups

namespace Kavo::UI::Widgets::Components {

void FixCanvasBoundsForIOS::Describe(Engine::Type<FixCanvasBoundsForIOS>& type) {
    type.Base<CachedComponent>().Requires<Engine::RectTransform>().Field("target", &FixCanvasBoundsForIOS::target);
}

void FixCanvasBoundsForIOS::FollowSafeArea() {
    const Vector2 screen = Engine::Screen::Size();
    const auto safeArea = Engine::Rect::FromPositionSize({}, screen);
    // The new area is stored and compared in one step, so the anchors are written only after a
    // change.
    if (std::exchange(lastSafeArea, safeArea) == safeArea) return;
    Target()->SetAnchors(safeArea.Min() / screen, safeArea.Max() / screen);
}

}  // namespace Kavo::UI::Widgets::Components
