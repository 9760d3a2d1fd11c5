/*
 * Sends both ways of leaving, the button and the back key, through one pointer click, so that they
 * end in the same handler. That handler looks up the running minigame at the moment of the click
 * and does nothing when there is none.
 */
#include "game/screens/menus/close_up_menu.hpp"

#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::UI::Menus {

using Kavo::UI::Widgets::PointerEventListener;

void CloseUpMenu::Describe(Engine::Type<CloseUpMenu>& type) {
    type.Base<MenuBase>().Field("backButton", &CloseUpMenu::backButton, Engine::Required);
}

void CloseUpMenu::Awake() {
    PointerEventListener::Get(backButton)->onPointerClick.Add(this, &CloseUpMenu::HandleBackButtonClickEvent);
}

void CloseUpMenu::Update() {
    if (IsBackKeyPressed()) PointerEventListener::Get(backButton)->Click();
}

void CloseUpMenu::HandleBackButtonClickEvent() {
    if (const auto minigame = MinigameRuntimeManager::Current()) minigame->CancelMinigame();
}

}  // namespace Nestwell::UI::Menus
