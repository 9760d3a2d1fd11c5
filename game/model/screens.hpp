#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell {

struct MessageBoxButton {
    std::string labelLocaId;
    // Runs when the button is pressed, as the box begins to hide.
    Engine::Callback<> callback;
};

// All that the model and the world ask of the interface. A callback may run at once or frames later.
class IScreens {
public:
    virtual ~IScreens() = default;

    virtual bool IsPendingTransition() const = 0;

    virtual void ShowMissionStart(std::shared_ptr<MissionRecord> mission,
                                  Engine::Callback<void(bool accepted)> onHidden) = 0;
    virtual void ShowMissionFinish(std::shared_ptr<MissionRecord> mission, Engine::Callback<> onHidden) = 0;
    virtual void ShowUnlockBuilding(std::shared_ptr<BuildingRecord> building, Engine::Callback<> onHidden) = 0;
    virtual void ShowDayCycle(Engine::Callback<> onShown) = 0;
    virtual void HideDayCycle(Engine::Callback<> onHidden) = 0;
    virtual void ShowMessageBox(std::string headlineLocaId, std::string textLocaId,
                                std::vector<MessageBoxButton> buttons) = 0;

    // How long the words stay that answer a tap on what cannot be done yet, and say why.
    static constexpr float AnswerSeconds = 4;

    // A text that is already localized, with its sound, in place of all tutorial messages that are shown or queued. It
    // leaves `about`, the thing of the grounds that it names, in view; about a dialog, it goes as the dialog goes.
    virtual void ShowHint(std::string text, float seconds, Engine::Callback<> onTapped,
                          Engine::Handle<Engine::SceneObject> about = {}) = 0;
    virtual void HideTutorialFinger() = 0;

    // "x3 Name" rises over `source`, and the pieces fly from there to their place in the heads-up display.
    virtual void ShowItemCollected(Engine::Handle<Engine::SceneObject> source, std::shared_ptr<ItemRecord> item) = 0;
    virtual void ShowSatisfaction(Engine::Handle<Engine::SceneObject> source, Engine::Handle<Engine::Sprite> icon,
                                  std::string text) = 0;
};

// Shows nothing: every dialog closes at once, and every offer is accepted.
class NoScreens : public IScreens {
public:
    bool IsPendingTransition() const override { return false; }
    void ShowMissionStart(std::shared_ptr<MissionRecord>, Engine::Callback<void(bool)> onHidden) override {
        onHidden(true);
    }
    void ShowMissionFinish(std::shared_ptr<MissionRecord>, Engine::Callback<> onHidden) override { onHidden(); }
    void ShowUnlockBuilding(std::shared_ptr<BuildingRecord>, Engine::Callback<> onHidden) override { onHidden(); }
    void ShowDayCycle(Engine::Callback<> onShown) override { onShown(); }
    void HideDayCycle(Engine::Callback<> onHidden) override { onHidden(); }
    void ShowMessageBox(std::string, std::string, std::vector<MessageBoxButton>) override {}
    void ShowHint(std::string, float, Engine::Callback<>, Engine::Handle<Engine::SceneObject>) override {}
    void HideTutorialFinger() override {}
    void ShowItemCollected(Engine::Handle<Engine::SceneObject>, std::shared_ptr<ItemRecord>) override {}
    void ShowSatisfaction(Engine::Handle<Engine::SceneObject>, Engine::Handle<Engine::Sprite>, std::string) override {}
};

// The application's screens: NoScreens until others are set.
IScreens& Screens();
void SetScreens(std::unique_ptr<IScreens> screens);

}  // namespace Nestwell
