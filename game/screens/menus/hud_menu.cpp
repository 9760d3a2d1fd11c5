/*
 * Runs the menu shown during play: its buttons lead home, cycle the day and open the prize wheel,
 * and Update keeps the wheel's clock and effect in step with the player's wait. Awake ties the
 * buttons to their handlers. Going home takes two steps, as the handler closes the menu and hands
 * LeaveGame to the shutter, which calls it back to shut the player down and bring up the main
 * menu.
 */
#include "game/screens/menus/hud_menu.hpp"

#include "engine/ui/text.hpp"
#include "framework/foundation/extensions/number_extension.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/screens.hpp"
#include "game/screens/dialogs/daily_spin_dialogs.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/extensions.hpp"
#include "game/screens/menus/main_menu.hpp"

namespace Nestwell::UI::Menus::HUD {
using Dialogs::UIShutterMask;
using Kavo::UI::Widgets::PointerEventListener;
using Kavo::UI::Window::MenuManager;

void UIHUDMenu::Describe(Engine::Type<UIHUDMenu>& type) {
    using Engine::Required;
    type.Base<PlayerMenuBase>()
        .Field("homeButton", &UIHUDMenu::homeButton, Required)
        .Field("videoButton", &UIHUDMenu::videoButton, Required)
        .Field("cycleDayButton", &UIHUDMenu::cycleDayButton, Required)
        .Field("dailySpinButton", &UIHUDMenu::dailySpinButton, Required)
        .Field("dailySpinTimerText", &UIHUDMenu::dailySpinTimerText, Required)
        .Field("clock", &UIHUDMenu::clock, Required)
        .Field("dailySpinEffect", &UIHUDMenu::dailySpinEffect, Required)
        .Message("ShowItemCollect", &UIHUDMenu::ShowItemCollect);
}

void UIHUDMenu::Awake() {
    PlayerMenuBase::Awake();
    PointerEventListener::Get(homeButton)->onPointerClick.Add(this, &UIHUDMenu::HandleHomeButtonClickEvent);
    PointerEventListener::Get(cycleDayButton)->onPointerClick.Add(this, &UIHUDMenu::HandleCycleDayButtonClickEvent);
    PointerEventListener::Get(dailySpinButton)->onPointerClick.Add(this, &UIHUDMenu::HandleDailySpinButtonClickEvent);
}

void UIHUDMenu::OnEnable() {
    PlayerMenuBase::OnEnable();
    videoButton->SetActive(false);
}

void UIHUDMenu::Update() {
    // The back key clicks the home button itself, so that both ways out run through the same
    // handler.
    if (IsBackKeyPressed()) PointerEventListener::Get(homeButton)->Click();
    UpdateDailySpin();
}

void UIHUDMenu::UpdateDailySpin() {
    const LocalPlayer& player = LocalPlayer::Instance();
    const bool isWaiting = player.IsDailySpinWaiting();
    // The clock and the effect are opposites, set from one reading of the wait so that they cannot
    // both show. The text is written only while there is time left to tell.
    clock->SetActive(isWaiting);
    dailySpinEffect->SetActive(!isWaiting);
    if (isWaiting) {
        dailySpinTimerText->SetText(
            Kavo::Extensions::TimeSpanExtension::ToDynamicTimeString(player.RemainingDailySpinWaitingTime(), "D"));
    }
}

void UIHUDMenu::ShowItemCollect(Engine::Handle<ItemSettings> item) {
    // Food is asked for first, so an item with both components shows its food stock; one with
    // neither shows nothing.
    if (item->GetComponent<FoodComponent>()) return ShowFoodStock(item);
    if (item->GetComponent<TreatComponent>()) ShowTreatStock(item);
}

void UIHUDMenu::HandleHomeButtonClickEvent() {
    // Taps go off before the shutter starts, so that a second tap cannot begin another way out
    // while the first is under way.
    SetInteractable(false);
    MenuManager::Instance()->DeactivateMenu(this);
    UIShutterMask::Instance()->Show({}, Engine::Bind(this, &UIHUDMenu::LeaveGame));
}

void UIHUDMenu::LeaveGame() {
    // The player is shut down while the shutter is still up, and the shutter is hidden only after
    // the main menu has been activated.
    LocalPlayer::Instance().Shutdown();
    MenuManager::Instance()->ActivateMenu(UIMainMenu::MenuName);
    UIShutterMask::Instance()->Hide();
}

void UIHUDMenu::HandleCycleDayButtonClickEvent() { LocalPlayer::Instance().TryCycleDay(); }

// The button looks ready once its clock has gone, in the wait's last second, and then opens the wheel.
void UIHUDMenu::HandleDailySpinButtonClickEvent() {
    // The wait is read again at the tap, so the answer does not hang on what the last Update
    // showed.
    if (LocalPlayer::Instance().IsDailySpinWaiting()) return AnswerNotYet();
    Dialogs::UIDailySpinDialog::Instance()->Show();
}

// The wheel is not ready: the button says "not yet", its clock how long until it is, and Pip what the clock means.
void UIHUDMenu::AnswerNotYet() {
    using Extensions::TransformExtension::Settle;
    // A second tap may come while the tweens of the first still run. Both are settled before new
    // ones start on the same transforms, or two would pull at one transform at once.
    Settle(notYet);
    Settle(clockSwell);
    notYet = Extensions::TransformExtension::ShakeNo(dailySpinButton->GetTransform());
    clockSwell = Extensions::TransformExtension::Swell(clock->GetTransform());
    Screens().ShowHint(Kavo::Localization::Localizer::Get("Menu.Spin.NotYet"), IScreens::AnswerSeconds, {},
                       dailySpinButton);
}

}  // namespace Nestwell::UI::Menus::HUD
