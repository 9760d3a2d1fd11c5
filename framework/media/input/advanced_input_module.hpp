#pragma once

#include "engine/pointer/input_module.hpp"
#include "engine/pointer/pointer_event_system.hpp"

namespace Kavo::Input {

// Lets game code read what a pointer is over and how far it moved.
class AdvancedInputModule : public Engine::InputModule {
public:
    static void Describe(Engine::Type<AdvancedInputModule>& type);

    // Empty unless the current input module is of exactly this type.
    static Engine::Handle<AdvancedInputModule> Current();
    // Of the first finger on a phone, and of the left mouse button elsewhere. Null with no module or no such pointer.
    static std::shared_ptr<Engine::PointerEventData> PrimaryPointer();

    std::shared_ptr<Engine::PointerEventData> GetLastPointerEventDataPublic(int id) const {
        return GetLastPointerEventData(id);
    }

    void OnEnable() override;

    bool multiTouchEnabled = true;
};

// A drag threshold that is the same length on every screen.
int PixelDragFor(float screenDpi, int referenceDPI, float referencePixelDrag);

class AdvancedEventSystem : public Engine::PointerEventSystem {
public:
    static void Describe(Engine::Type<AdvancedEventSystem>& type);

    void Awake() override { UpdatePixelDrag(); }
    void UpdatePixelDrag();

    int referenceDPI = 100;
    float referencePixelDrag = 8;
};

}  // namespace Kavo::Input
