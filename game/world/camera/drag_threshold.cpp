/*
 * On waking, the event system gets a drag threshold in pixels that fits the screen's density;
 * UpdatePixelDrag sets it anew for another density.
 */
#include "game/world/camera/drag_threshold.hpp"

#include "engine/core/type.hpp"
#include "engine/input/screen.hpp"
#include "framework/media/input/advanced_input_module.hpp"

namespace Nestwell::Input {

void EventSystemDragTreshold::Describe(Engine::Type<EventSystemDragTreshold>& type) {
    type.Base<CachedComponent>()
        .Field("eventSystem", &EventSystemDragTreshold::eventSystem)
        .Field("referenceDPI", &EventSystemDragTreshold::referenceDPI)
        .Field("referencePixelDrag", &EventSystemDragTreshold::referencePixelDrag);
}

void EventSystemDragTreshold::UpdatePixelDrag(float screenDpi) {
    // With no event system assigned or found, the call changes nothing.
    if (!eventSystem) return;
    eventSystem->pixelDragThreshold = Kavo::Input::PixelDragFor(screenDpi, referenceDPI, referencePixelDrag);
}

void EventSystemDragTreshold::Awake() {
    // An assigned event system wins; the object's own is the fallback.
    if (!eventSystem) eventSystem = GetComponent<Engine::PointerEventSystem>();
    UpdatePixelDrag(Engine::Screen::Dpi());
}

}  // namespace Nestwell::Input
