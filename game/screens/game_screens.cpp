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

// The message rises from just above the guest's head, so that it covers no face however small the guest. Its picture
// and number stand this far beside and above where it appears, once risen (interface/messages/satisfaction.yaml).
void GameScreens::ShowSatisfaction(Handle<Engine::SceneObject> source, Handle<Engine::Sprite> icon, std::string text) {
    constexpr Engine::Vector2 SatisfactionReach{96, 190};
    UICanvas::ShowSatisfactionMessage(icon, std::move(text), UICanvas::GetPositionAbove(*source, SatisfactionReach));
}

}  // namespace Nestwell::UI
