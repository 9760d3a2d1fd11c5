#pragma once

#include "game/screens/menus/abstract_menu_singleton.hpp"

namespace Nestwell::UI::Menus {

// The screen of a minigame on one animal. Its back button, which the back key clicks, cancels the running minigame.
class CloseUpMenu : public MenuBase {
public:
    static void Describe(Engine::Type<CloseUpMenu>& type);

    void Awake() override;
    void Update() override;

protected:
    Engine::Handle<Engine::SceneObject> backButton;

private:
    void HandleBackButtonClickEvent();
};

}  // namespace Nestwell::UI::Menus
