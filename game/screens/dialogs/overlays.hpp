#pragma once

#include "game/screens/dialogs/abstract_dialog.hpp"
#include "game/screens/dialogs/fwd.hpp"

namespace Nestwell::UI::Dialogs {

// The dialogs that cover a moment of the game. No input closes them.

// Hides the screen while menus switch, or a game is loaded or left.
class UIShutterMask final : public AbstractDialog<UIShutterMask> {
public:
    static void Describe(Engine::Type<UIShutterMask>& type);

    // When it is up already, `onCompleted` runs at once and `onHide` never.
    void Show(Engine::Callback<> onHide = {}, Engine::Callback<> onCompleted = {});

private:
    void UpdateDataInternal() override {}
    void PerformDefaultAction() override {}
};

// The night between two days.
class UIDayCycleDialog final : public AbstractDialog<UIDayCycleDialog> {
public:
    static void Describe(Engine::Type<UIDayCycleDialog>& type);

    void Show(Engine::Callback<> onComplete = {});
    bool Hide(Engine::Callback<> onComplete = {}) override;

private:
    void UpdateDataInternal() override {}
    void PerformDefaultAction() override {}

    Sound nightAudio;
    Sound dayStartAudio;

    Engine::Handle<Kavo::Audio::AudioObjectComponent> nightAudioInstance;
};

// Announces a building's new level, has the player buy it halfway through, and hides by itself.
class UILevelUpDialog final : public AbstractDialog<UILevelUpDialog> {
public:
    static void Describe(Engine::Type<UILevelUpDialog>& type);

    void Show(std::shared_ptr<BuildingRecord> building, Engine::Handle<UpgradeState> upgradeState);

    // The level that the notice announces for the building, from its show until the building has been upgraded, so
    // that every level shown agrees with it.
    std::optional<int> AnnouncedLevel(const BuildingRecord& building) const;
    Engine::Multicast<>& OnAnnounced() { return onAnnounced; }

private:
    void UpdateDataInternal() override {}
    void PerformDefaultAction() override {}

    Engine::Coroutine Upgrade(std::shared_ptr<BuildingRecord> building, Engine::Handle<UpgradeState> upgradeState);
    void Announce(std::shared_ptr<BuildingRecord> building, std::optional<int> level);

    Engine::Handle<Engine::SceneObject> levelUpEffect;
    Engine::Handle<Engine::Text> levelUpText;
    Sound levelUpSound;

    std::shared_ptr<BuildingRecord> announcedBuilding;
    std::optional<int> announcedLevel;
    Engine::Multicast<> onAnnounced;
};

// An icon with a bar that follows its caller's value. Its close button only tells the caller.
class UIProgressDialog final : public AbstractDialog<UIProgressDialog> {
public:
    static void Describe(Engine::Type<UIProgressDialog>& type);

    void Show(Engine::Handle<Engine::Sprite> icon, Engine::Callback<float()> progressGetter, bool hideMenu,
              bool showBackButton, Engine::Callback<> backButtonCallback = {});
    bool Hide(Engine::Callback<> onComplete = {}) override;
    bool HideCurrentMenu() const override { return hideMenu; }

    void Update() override;

private:
    void UpdateDataInternal() override;
    void PerformDefaultAction() override {}
    void HandleCloseButtonClickedEvent(Engine::Handle<Engine::SceneObject>) override;

    void ShowProgress() const;

    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Image> progressBar;

    Engine::Callback<float()> progressGetter;
    Engine::Handle<Engine::Sprite> currentIcon;
    bool showBackButton = false;
    bool hideMenu = false;
    Engine::Callback<> backButtonCallback;
};

}  // namespace Nestwell::UI::Dialogs
