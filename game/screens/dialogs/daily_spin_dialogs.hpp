#pragma once

#include <string>

#include "engine/math/color.hpp"
#include "engine/time/time_span.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/screens/dialogs/abstract_dialog.hpp"
#include "game/screens/dialogs/fwd.hpp"

namespace Kavo::UI::Localization {
class LocalizeLabel;
}

namespace Nestwell::UI::Dialogs {

class UISpinningWheel;

// The prize wheel. It keeps its prizes until it has been spun; whether a spin is due is for its caller to check.
class UIDailySpinDialog final : public AbstractDialog<UIDailySpinDialog> {
public:
    // Puts `count` different ones of its entries on the wheel.
    struct RewardSetup {
        static void Describe(Engine::Type<RewardSetup>& type);

        int count = 1;
        std::vector<WeightedRandomItemSettings> collectibles;
    };

    static void Describe(Engine::Type<UIDailySpinDialog>& type);

    void Show();

private:
    void OnAwake() override;
    void UpdateDataInternal() override;
    void PerformDefaultAction() override;

    void DrawItems();
    void HandleFinishedSpinEvent(Engine::Vector3 position, Engine::Handle<ItemSettings> item);
    // Says why it did not spin, until the wheel is set up again.
    void AskForSpin();
    void HandleTooGentleEvent();

    std::vector<RewardSetup> rewards;
    float radius = 10;
    Engine::Handle<UISpinningWheel> wheel;
    Engine::Handle<Engine::SceneObject> successEffect;
    Sound successAudio;
    std::vector<Engine::Color> colors;
    Engine::Handle<Engine::SceneObject> hint;
    // The marker over the wheel's top, which wags with the hint where the wheel itself stands still.
    Engine::Handle<Engine::SceneObject> pointer;
    Sound tooGentleSound;
    Engine::Handle<Kavo::UI::Localization::LocalizeLabel> hintLabel;
    // What the hint says while the wheel waits for its spin.
    std::string askingKey;
    Engine::Handle<Engine::Tween> hintRefusal;
    Engine::Handle<Engine::Tween> pointerRefusal;

    std::vector<Engine::Handle<ItemSettings>> items;
    bool generateItems = true;
};

// Hands over the wheel's prize and starts the wait for the next. A close button or a blocker would discard it.
class UIRewardDialog final : public AbstractDialog<UIRewardDialog> {
public:
    static void Describe(Engine::Type<UIRewardDialog>& type);

    void Show(Engine::Handle<ItemSettings> item);

private:
    void OnAwake() override;
    void UpdateDataInternal() override;
    void HandleEscapeEvent() override;

    void HandleAcceptClickEvent();
    void LetTapsThrough(bool through) const;

    Engine::Handle<Engine::SceneObject> rewardButton;
    Engine::Handle<Engine::SceneObject> acceptButton;
    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Text> rewardText;
    Engine::Handle<Engine::Text> nameText;
    Sound purchaseSound;

    Engine::Handle<ItemSettings> currentItem;
};

// Counts down to the next spin, and then gives way to the wheel.
class UIDailySpinBoostDialog final : public AbstractDialog<UIDailySpinBoostDialog> {
public:
    enum class BoostTypeEnum { Instant, ReduceTime };

    static void Describe(Engine::Type<UIDailySpinBoostDialog>& type);

    // A boost is paid for by watching a video, and the game has none.
    static bool IsBoostable() { return false; }
    void Show();

    void OnEnable() override;
    void Update() override;

private:
    void UpdateDataInternal() override {}

    void ShowWaitingTime(Engine::TimeSpan remaining) const;

    Engine::Handle<Engine::SceneObject> videoButton;
    Engine::Handle<Engine::Text> descriptionText;
    std::string descriptionInstantKey;
    std::string descriptionReduceKey;
    BoostTypeEnum boostType = BoostTypeEnum::Instant;
    int reduceHours = 0;
    int reduceMinutes = 5;

    float refreshTimer = 0;
};

// Would offer a video for a reward. The game has no videos, so it never shows.
class UIInstantVideoDialog final : public AbstractDialog<UIInstantVideoDialog> {
public:
    static void Describe(Engine::Type<UIInstantVideoDialog>& type);

    static bool CanWatchVideo() { return false; }
    void Show(Engine::Callback<> /*onHide*/ = {}, Engine::Callback<> /*onCompleted*/ = {}) {}

private:
    void UpdateDataInternal() override { Hide(); }

    Engine::Handle<Engine::SceneObject> videoButton;
};

}  // namespace Nestwell::UI::Dialogs
