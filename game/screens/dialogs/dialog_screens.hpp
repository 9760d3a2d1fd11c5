/*
 * Passes the model's requests for dialogs on to the dialog instances, so that the model can ask
 * through IScreens without knowing their classes. The class adds no data of its own; each override
 * looks up its dialog when called.
 */
#pragma once

#include "game/model/screens.hpp"

namespace Nestwell::UI::Dialogs {

// Those of the model's requests that the scene's dialogs answer.
class DialogScreens : public IScreens {
public:
    void ShowMissionStart(std::shared_ptr<MissionRecord> mission, Engine::Callback<void(bool)> onHidden) override;
    // May return before the dialog is shown.
    void ShowMissionFinish(std::shared_ptr<MissionRecord> mission, Engine::Callback<> onHidden) override;
    void ShowUnlockBuilding(std::shared_ptr<BuildingRecord> building, Engine::Callback<> onHidden) override;
    void ShowDayCycle(Engine::Callback<> onShown) override;
    void HideDayCycle(Engine::Callback<> onHidden) override;
    void ShowMessageBox(std::string headlineLocaId, std::string textLocaId,
                        std::vector<MessageBoxButton> buttons) override;
    void ShowHint(std::string text, float seconds, Engine::Callback<> onTapped,
                  Engine::Handle<Engine::SceneObject> about) override;
    // Does nothing without a finger or when it is already hiding.
    void HideTutorialFinger() override;
};

}  // namespace Nestwell::UI::Dialogs
