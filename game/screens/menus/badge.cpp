/*
 * Switches only the image and looks again in each late update, so the badge keeps running while
 * hidden and returns once its button takes taps; without a listener it stays hidden.
 */
#include "game/screens/menus/badge.hpp"

#include "engine/core/type.hpp"
#include "engine/ui/image.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"

namespace Nestwell::UI {

void Badge::Describe(Engine::Type<Badge>& type) { type.Base<CachedComponent>().Requires<Engine::Image>(); }

void Badge::LateUpdate() {
    const auto button = GetComponentInParent<Kavo::UI::Widgets::PointerEventListener>();
    const bool takesTaps = button && button->IsActiveAndEnabled() && button->IsInteractable();
    GetComponent<Engine::Image>()->SetEnabled(takesTaps);
}

}  // namespace Nestwell::UI
