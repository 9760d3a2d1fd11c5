#include "game/screens/menus/abstract_menu_singleton.hpp"

namespace Nestwell::UI::Menus {

using Engine::Callback;

void MenuBase::Activate(Callback<> onComplete) {
    SetInteractable(false);
    Menu::Activate(Engine::Bind(this, &MenuBase::HandleActivated, onComplete));
}

void MenuBase::Deactivate(Callback<> onComplete) {
    SetInteractable(false);
    Menu::Deactivate(std::move(onComplete));
}

void MenuBase::HandleActivated(Callback<> onComplete) {
    SetInteractable(true);
    onComplete();
}

}  // namespace Nestwell::UI::Menus
