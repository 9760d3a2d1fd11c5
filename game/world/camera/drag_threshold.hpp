#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Engine {
class PointerEventSystem;
}

namespace Nestwell::Input {

// Makes a drag begin after the same length on every screen, however dense its pixels.
class EventSystemDragTreshold final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<EventSystemDragTreshold>& type);

    void UpdatePixelDrag(float screenDpi);

    void Awake() override;

private:
    Engine::Handle<Engine::PointerEventSystem> eventSystem;
    int referenceDPI = 100;
    float referencePixelDrag = 8;
};

}  // namespace Nestwell::Input
