#pragma once

#include "game/screens/dialogs/dialog_screens.hpp"

namespace Nestwell::UI {

// Answers the model and the world with the menus, dialogs and messages of the scene.
class GameScreens final : public Dialogs::DialogScreens {
public:
    bool IsPendingTransition() const override;

    void ShowItemCollected(Engine::Handle<Engine::SceneObject> source, std::shared_ptr<ItemRecord> item) override;
    void ShowSatisfaction(Engine::Handle<Engine::SceneObject> source, Engine::Handle<Engine::Sprite> icon,
                          std::string text) override;
};

}  // namespace Nestwell::UI
