/*
 * Brackets a menu's comings and goings with its input switch: off before the base class starts
 * either transition, on again only when an activation has completed.
 */
#include "game/screens/menus/abstract_menu_singleton.hpp"

#include "engine/input/input.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/media/input/input_helper.hpp"

namespace Nestwell::UI::Menus {

using Engine::Callback;

void MenuBase::Activate(Callback<> onComplete) {
    SetInteractable(false);
    // The caller's callback rides along in the binding, so that it runs after input is back on.
    Menu::Activate(Engine::Bind(this, &MenuBase::HandleActivated, onComplete));
}

void MenuBase::Deactivate(Callback<> onComplete) {
    SetInteractable(false);
    // Nothing turns input on again here; it stays off until the next activation completes.
    Menu::Deactivate(std::move(onComplete));
}

bool MenuBase::IsBackKeyPressed() {
    return Engine::Input::GetKeyDown(Engine::KeyCode::Escape) &&
           !Kavo::UI::Window::MenuManager::Instance()->IsAnyDialogActive();
}

Engine::Vector3 MenuBase::InputPoint() const {
    return Kavo::Extensions::RectTransformExtension::ScreenPointToWorldPoint(
        *GetRectTransform(), Kavo::Input::InputHelper::GetInputScreenPosition());
}

void MenuBase::HandleActivated(Callback<> onComplete) {
    SetInteractable(true);
    onComplete();
}

}  // namespace Nestwell::UI::Menus
