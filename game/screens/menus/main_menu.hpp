#pragma once

#include "game/screens/menus/abstract_menu_singleton.hpp"

namespace Nestwell::UI::Menus::MainMenu {

// The title screen. Its back key sends the game to the background.
class UIMainMenu final : public AbstractMenuSingleton<UIMainMenu> {
public:
    static constexpr std::string_view MenuName = "MainMenu";

    static void Describe(Engine::Type<UIMainMenu>& type);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void HandlePlayButtonClickEvent();
    void HandleOptionsButtonClickEvent();
    void HandleMoreGamesButtonClickEvent();
    void EnterGame();

    Engine::Handle<Engine::SceneObject> playButton;
    Engine::Handle<Engine::SceneObject> optionsButton;
    // These two stay hidden.
    Engine::Handle<Engine::SceneObject> achievementsButton;
    Engine::Handle<Engine::SceneObject> moreGameButton;
};

}  // namespace Nestwell::UI::Menus::MainMenu

namespace Nestwell::UI {
using Menus::MainMenu::UIMainMenu;
}
