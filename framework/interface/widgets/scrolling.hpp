#pragma once

#include <vector>

#include "engine/core/multicast.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::UI::Widgets::Components {

// A scroll view that hands drags along its locked direction to the scroll view around it.
class ScrollRectNested : public Engine::ScrollView {
public:
    static void Describe(Engine::Type<ScrollRectNested>& type);

    void OnPotentialDrag(Engine::PointerEventData& pointer) override;
    void OnBeginDrag(Engine::PointerEventData& pointer) override;
    void OnDrag(Engine::PointerEventData& pointer) override;
    void OnEndDrag(Engine::PointerEventData& pointer) override;

    void Awake() override;

private:
    Engine::Handle<ScrollView> parentScrollRect;

    bool routeToParent = false;
};

// When the scroll view on its object is let go, glides to the place of the child nearest to the middle.
class ScrollSnap : public General::CachedComponent, public Engine::IEndDragHandler {
public:
    using Child = Engine::Handle<Engine::RectTransform>;

    static void Describe(Engine::Type<ScrollSnap>& type);

    // The children count as evenly spread from one end of the content to the other.
    void Snap(const std::vector<Child>& children, Child child);

    void OnEndDrag(Engine::PointerEventData& pointer) override;

    Engine::Multicast<Engine::Handle<Engine::Transform>> OnSnapped;

private:
    float snapTime = 0.3f;
};

}  // namespace Kavo::UI::Widgets::Components
