/*
 * Runs the title menu and the way from it into play. The play button's handler stops input and
 * hands EnterGame to the shutter as its callback, which swaps this menu for the HUD and then loads
 * the player. The other handlers open the options dialog and the cross promotion.
 */
#include "game/screens/menus/main_menu.hpp"

#include "engine/host/shell.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/platform/cross_promotion/cross_promo.hpp"
#include "game/model/player/local_player.hpp"
#include "game/screens/dialogs/options_dialog.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/menus/hud_menu.hpp"

namespace Nestwell::UI::Menus::MainMenu {

using Dialogs::UIShutterMask;
using Kavo::UI::Widgets::PointerEventListener;
using Kavo::UI::Window::MenuManager;

void UIMainMenu::Describe(Engine::Type<UIMainMenu>& type) {
    type.Base<MenuBase>()
        .Field("playButton", &UIMainMenu::playButton, Engine::Required)
        .Field("optionsButton", &UIMainMenu::optionsButton, Engine::Required)
        .Field("achievementsButton", &UIMainMenu::achievementsButton, Engine::Required)
        .Field("moreGameButton", &UIMainMenu::moreGameButton, Engine::Required);
}

void UIMainMenu::Awake() {
    PointerEventListener::Get(playButton)->onPointerClick.Add(this, &UIMainMenu::HandlePlayButtonClickEvent);
    PointerEventListener::Get(optionsButton)->onPointerClick.Add(this, &UIMainMenu::HandleOptionsButtonClickEvent);
    PointerEventListener::Get(moreGameButton)->onPointerClick.Add(this, &UIMainMenu::HandleMoreGamesButtonClickEvent);
}

void UIMainMenu::OnEnable() {
    moreGameButton->SetActive(false);
    achievementsButton->SetActive(false);
}

void UIMainMenu::Update() {
    // The back key does nothing in the editor, nor while the cross promotion is visible, so that
    // pressing it there does not send the game away.
    if (!IsBackKeyPressed() || Engine::Application::IsEditor() || CrossPromo::CrossPromo::IsVisible()) return;
    Engine::Service<Engine::Shell>().MoveToBackground();
}

void UIMainMenu::HandlePlayButtonClickEvent() {
    // Input goes off first, so that a second tap on play cannot start the entry twice.
    SetInteractable(false);
    UIShutterMask::Instance()->Show({}, Engine::Bind(this, &UIMainMenu::EnterGame));
}

void UIMainMenu::EnterGame() {
    MenuManager& menus = *MenuManager::Instance();
    // This menu goes at once, without a wait for it to close, so the HUD can be activated in the
    // same call. The player is loaded last, after the shutter has been told to hide.
    menus.DeactivateMenuImmediately(MenuName, false);
    menus.ActivateMenu(UIHUDMenu::MenuName);
    UIShutterMask::Instance()->Hide();
    LocalPlayer::Instance().Load();
}

void UIMainMenu::HandleOptionsButtonClickEvent() { Dialogs::UIOptionsDialog::Instance()->Show(); }

void UIMainMenu::HandleMoreGamesButtonClickEvent() { CrossPromo::CrossPromo::SetState(CrossPromo::State::full); }

}  // namespace Nestwell::UI::Menus::MainMenu
