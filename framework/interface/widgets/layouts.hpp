#pragma once

#include "engine/ui/layout/layout_group.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "framework/foundation/math/min_max.hpp"

namespace Kavo::UI::Widgets {

// Adds its padding to the fitted size.
class AdvancedContentSizeFitter : public Engine::ContentSizeFitter {
public:
    static void Describe(Engine::Type<AdvancedContentSizeFitter>& type);

    void SetLayout(Engine::LayoutAxis axis) override;

private:
    Engine::RectOffset padding;
};

}  // namespace Kavo::UI::Widgets

namespace Kavo::UI::Widgets::LayoutGroups {

// Takes its preferred width or height from the size delta of another rectangle.
class ParentLayoutElement : public Engine::LayoutElement {
public:
    static void Describe(Engine::Type<ParentLayoutElement>& type);

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void LateUpdate() override;

private:
    bool screenHeight = false;
    bool screenWidth = false;
    Engine::Handle<Engine::RectTransform> target;

    Engine::Vector2 lastPreferred;
};

// Spreads its children clockwise from the top, on a circle or on the ellipse of its own rectangle.
class RadialLayout : public Engine::LayoutGroup {
public:
    static void Describe(Engine::Type<RadialLayout>& type);

    void SetLayout(Engine::LayoutAxis) override { PlaceChildren(); }
    void OnEnable() override;

private:
    void PlaceChildren();

    bool envelopeInParent = false;
    float radius = 1;
    General::MinMaxFloat angleRange{0, 360};
    float startAngle = 0;
};

}  // namespace Kavo::UI::Widgets::LayoutGroups

namespace Kavo::UI::UIWidgets::LayoutGroups {

// With a fixed count of columns or rows, the cells share out its own width or height.
class DynamicGridLayoutGroup : public Engine::GridLayoutGroup {
public:
    static void Describe(Engine::Type<DynamicGridLayoutGroup>& type);

    void SetLayout(Engine::LayoutAxis axis) override;

private:
    void FitCells(Engine::LayoutAxis shared, Engine::LayoutAxis other);

    bool keepAspectRatio = false;
    // The other side of a cell over the side that is shared out.
    float aspectRatio = 1;
};

}  // namespace Kavo::UI::UIWidgets::LayoutGroups

namespace Kavo::UI::Widgets::Components {

// Anchors a rectangle to the safe area, which is the whole screen, at first and whenever that changes.
class FixCanvasBoundsForIOS : public General::CachedComponent {
public:
    static void Describe(Engine::Type<FixCanvasBoundsForIOS>& type);

    Engine::Handle<Engine::RectTransform> Target() const { return target ? target : GetRectTransform(); }

    void Awake() override { FollowSafeArea(); }
    void Update() override { FollowSafeArea(); }

private:
    void FollowSafeArea();

    Engine::Handle<Engine::RectTransform> target;

    Engine::Rect lastSafeArea;
};

}  // namespace Kavo::UI::Widgets::Components
