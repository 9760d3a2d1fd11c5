#pragma once

#include "engine/tween/tween.hpp"
#include "game/screens/menus/abstract_player_menu.hpp"

namespace Nestwell::UI::Menus::HUD {

// The heads-up display: the menu of normal play.
class UIHUDMenu final : public AbstractPlayerMenu<UIHUDMenu> {
public:
    static constexpr std::string_view MenuName = "HUD";

    static void Describe(Engine::Type<UIHUDMenu>& type);

    // Shows the stock of a food or a treat.
    void ShowItemCollect(Engine::Handle<ItemSettings> item);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void HandleHomeButtonClickEvent();
    void HandleCycleDayButtonClickEvent();
    void HandleDailySpinButtonClickEvent();
    void AnswerNotYet();
    void LeaveGame();
    void UpdateDailySpin();

    Engine::Handle<Engine::SceneObject> homeButton;
    Engine::Handle<Engine::SceneObject> videoButton;
    Engine::Handle<Engine::SceneObject> cycleDayButton;
    Engine::Handle<Engine::SceneObject> dailySpinButton;
    Engine::Handle<Engine::Text> dailySpinTimerText;
    // The first shows while the prize wheel is waiting, the second while it is ready.
    Engine::Handle<Engine::SceneObject> clock;
    Engine::Handle<Engine::SceneObject> dailySpinEffect;
    Engine::Handle<Engine::Tween> notYet;
    Engine::Handle<Engine::Tween> clockSwell;
};

}  // namespace Nestwell::UI::Menus::HUD

namespace Nestwell::UI {
using Menus::HUD::UIHUDMenu;
}
