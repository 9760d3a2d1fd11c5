#include "game/screens/game_screens.hpp"

#include "framework/interface/window/menu_manager.hpp"
#include "game/screens/messages/rewards.hpp"

namespace Nestwell::UI {

using Engine::Handle;

bool GameScreens::IsPendingTransition() const {
    const auto manager = Kavo::UI::Window::MenuManager::Instance();
    return manager && manager->IsPendingTransition();
}

void GameScreens::ShowItemCollected(Handle<Engine::SceneObject> source, std::shared_ptr<ItemRecord> item) {
    Rewards::ShowItem(std::move(item), UICanvas::GetPositionOver(*source));
}

void GameScreens::ShowSatisfaction(Handle<Engine::SceneObject> source, Handle<Engine::Sprite> icon, std::string text) {
    UICanvas::ShowSatisfactionMessage(icon, std::move(text), UICanvas::GetPositionOver(*source));
}

}  // namespace Nestwell::UI
