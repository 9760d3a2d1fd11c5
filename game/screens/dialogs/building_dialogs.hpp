#pragma once

#include "engine/math/color.hpp"
#include "game/model/events.hpp"
#include "game/screens/dialogs/abstract_dialog.hpp"
#include "game/screens/dialogs/fwd.hpp"

namespace Nestwell::UI::Dialogs {

// Offers a locked building, and with it every other of its species.
class UIUnlockBuildingDialog final : public AbstractDialog<UIUnlockBuildingDialog> {
public:
    static void Describe(Engine::Type<UIUnlockBuildingDialog>& type);

    // `onHide` runs whether or not the building was bought.
    void Show(std::shared_ptr<BuildingRecord> building, Engine::Callback<> onHide = {});
    const std::shared_ptr<BuildingRecord>& Building() const { return currentBuilding; }

    void OnEnable() override { FollowCoins(true); }
    void OnDisable() override { FollowCoins(false); }

private:
    void OnAwake() override;
    void UpdateDataInternal() override;
    void ShowWhatCoinsReach() override;

    void HandleUnlockClickEvent();

    Engine::Handle<Engine::SceneObject> unlockButton;
    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> softCurrencyText;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> descriptionText;
    Sound purchaseSound;
    Engine::Handle<Engine::Sprite> defaultBackground;
    Engine::Handle<Engine::Sprite> disabledBackground;
    Engine::Handle<Engine::SceneObject> effect;
    // Switched on by a purchase, so that only then the dialog is gone once the house has risen on the grounds and the
    // offer of its first guests, which follows, does not hide it. A dialog closed unbought goes at once.
    Engine::Handle<Engine::SceneObject> purchaseHold;

    std::shared_ptr<BuildingRecord> currentBuilding;
};

// Lists the levels of one building.
class UIUpgradeDialog final : public AbstractDialog<UIUpgradeDialog> {
public:
    static void Describe(Engine::Type<UIUpgradeDialog>& type);

    void Show(std::shared_ptr<BuildingRecord> buildingRecord);
    // Also of a row that hides its button. Empty when there is no such row.
    Engine::Handle<Engine::SceneObject> GetUpgradeButton(int index) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAwake() override;
    void UpdateDataInternal() override;
    void ShowWhatCoinsReach() override;

    void ScrollTo(Engine::Handle<Engine::SceneObject> row) const;
    void HandleBuildingUpgradeEvent(const BuildingUpgradeEvent& event);

    Engine::Handle<Engine::SceneObject> upgradeItemTemplate;
    Engine::Handle<Engine::LayoutGroup> layoutGroup;

    std::shared_ptr<BuildingRecord> currentBuilding;
};

// One level in the list. Its button hands over to the level-up dialog, which makes the purchase.
class UIUpgradeItem final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<UIUpgradeItem>& type);

    Engine::Handle<Nestwell::UpgradeState> UpgradeState() const { return upgradeState; }
    const std::shared_ptr<Nestwell::BuildingRecord>& BuildingRecord() const { return buildingRecord; }
    Engine::Handle<Engine::SceneObject> UpgradeButton() const { return upgradeButton; }

    void UpdateData(std::shared_ptr<Nestwell::BuildingRecord> building, Engine::Handle<Nestwell::UpgradeState> state);
    void ShowWhatCoinsReach() const;

    void Awake() override;

private:
    void OnReturnedToPool();

    bool CanBuy() const;
    void ShowAvailability() const;
    void ShowDescription() const;
    void HandleUpgradeClickEvent() const;
    void HandleLockedClickEvent() const;

    Engine::Handle<Engine::SceneObject> upgradeButton;
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> costsText;
    Engine::Color unlockedColor = Engine::Color::White;
    Engine::Color lockedColor = Engine::Color::White;
    Engine::Color upgradeColor = Engine::Color::White;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::SceneObject> unlocked;
    Engine::Handle<Engine::SceneObject> locked;
    Engine::Handle<Engine::SceneObject> rewardItemTemplate;
    Engine::Handle<Engine::LayoutGroup> rewardLayoutGroup;
    Sound purchaseSound;
    Engine::Handle<Engine::Sprite> defaultBackground;
    Engine::Handle<Engine::Sprite> disabledBackground;

    std::shared_ptr<Nestwell::BuildingRecord> buildingRecord;
    Engine::Handle<Nestwell::UpgradeState> upgradeState;
};

// One line of a level's description.
class UIUpgradeRewardItem final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<UIUpgradeRewardItem>& type);

    void UpdateData(std::string line) const;

private:
    Engine::Handle<Engine::Text> text;
};

}  // namespace Nestwell::UI::Dialogs
