#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::UI {

// Sorts the renderers of an effect just above the canvas that it is in.
class UIParticleSystem : public General::CachedComponent {
public:
    static void Describe(Engine::Type<UIParticleSystem>& type);

    void UpdateSortingOrder();

    void Awake() override { UpdateSortingOrder(); }
    void OnParentChanged() override { UpdateSortingOrder(); }

private:
    bool includeChildren = true;
    int offset = 1;
};

}  // namespace Kavo::UI
