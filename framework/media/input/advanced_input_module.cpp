/*
 * Gives game code access to the pointer data of the current input module, and scales the drag
 * threshold to the density of the screen. PrimaryPointer goes through Current, and
 * AdvancedEventSystem sets its threshold through PixelDragFor when it awakes.
 */
#include "framework/media/input/advanced_input_module.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"

namespace Kavo::Input {

void AdvancedInputModule::Describe(Engine::Type<AdvancedInputModule>& type) {
    type.Base<Engine::InputModule>().Field("multiTouchEnabled", &AdvancedInputModule::multiTouchEnabled);
}

Engine::Handle<AdvancedInputModule> AdvancedInputModule::Current() {
    const Engine::Handle<Engine::PointerEventSystem> system = Engine::PointerEventSystem::Current();
    const Engine::Handle<Engine::InputModule> module = system ? system->CurrentInputModule() : nullptr;
    // Compares the exact type, so a module of a derived class gives null as well.
    return module && typeid(*module) == typeid(AdvancedInputModule) ? module.As<AdvancedInputModule>() : nullptr;
}

std::shared_ptr<Engine::PointerEventData> AdvancedInputModule::PrimaryPointer() {
    const Engine::Handle<AdvancedInputModule> module = Current();
    if (!module) return nullptr;
    return module->GetLastPointerEventDataPublic(Engine::Application::IsMobile() ? 0 : Engine::PointerId::LeftMouse);
}

void AdvancedInputModule::OnEnable() {
    InputModule::OnEnable();
    // The setting belongs to the input system as a whole, so the module enabled last decides it.
    Engine::Input::SetMultiTouchEnabled(multiTouchEnabled);
}

// With a reference of 100 DPI and 8 pixels, a screen of 320 DPI gives 25.6, rounded to 26, and one
// of 50 DPI gives 4.
int PixelDragFor(float screenDpi, int referenceDPI, float referencePixelDrag) {
    return Engine::Math::RoundToInt(referencePixelDrag * (screenDpi / static_cast<float>(referenceDPI)));
}

void AdvancedEventSystem::Describe(Engine::Type<AdvancedEventSystem>& type) {
    type.Base<Engine::PointerEventSystem>()
        .Field("referenceDPI", &AdvancedEventSystem::referenceDPI)
        .Field("referencePixelDrag", &AdvancedEventSystem::referencePixelDrag);
}

// The result is stored, not followed: after a change to the reference values or the screen, call
// this again.
void AdvancedEventSystem::UpdatePixelDrag() {
    pixelDragThreshold = PixelDragFor(Engine::Screen::Dpi(), referenceDPI, referencePixelDrag);
}

}  // namespace Kavo::Input
