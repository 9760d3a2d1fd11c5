#pragma once

#include "game/screens/dialogs/abstract_dialog.hpp"
#include "game/screens/dialogs/fwd.hpp"
#include "game/screens/messages/ui_canvas.hpp"

namespace Nestwell::UI::Dialogs {

// The second guest of a stay for two, in a frame of its own that shows only for a pair.
struct PairPortrait {
    static void Describe(Engine::Type<PairPortrait>& type);

    Engine::Handle<Engine::SceneObject> frame;
    Engine::Handle<Engine::Image> portrait;
};

// Offers a stay. Closing it declines a stay that can be skipped, and accepts any other.
class UIMissionStartDialog final : public AbstractDialog<UIMissionStartDialog> {
public:
    static void Describe(Engine::Type<UIMissionStartDialog>& type);

    // The answer comes once the dialog has hidden.
    void Show(std::shared_ptr<MissionRecord> missionRecord, Engine::Callback<void(bool)> onAccepted);

private:
    void OnAwake() override;
    void UpdateDataInternal() override;
    void PerformDefaultAction() override;
    void HandleBlockerClickedEvent(Engine::Handle<Engine::SceneObject>) override {}
    void HandleEscapeEvent() override;

    bool CanBeSkipped() const;
    void AcceptOrDeny(bool accept);
    void ReportAnswer(bool accept, Engine::Callback<void(bool)> callback) const;

    Engine::Handle<Engine::Image> animalPortrait;
    PairPortrait pairPortrait;
    Engine::Handle<Engine::Text> briefingTextLabel;
    Engine::Handle<Engine::Image> ownerPortrait;
    Engine::Handle<Engine::SceneObject> acceptButton;
    Engine::Handle<Engine::SceneObject> skipButton;
    Sound missionAcceptedSound;

    std::shared_ptr<MissionRecord> currentMission;
    Engine::Callback<void(bool)> onAccepted;
};

// Counts up the reward of a stay and then lets the coins fly. Paying is left to the caller's `onHide`.
class UIMissionFinishDialog final : public AbstractDialog<UIMissionFinishDialog> {
public:
    static void Describe(Engine::Type<UIMissionFinishDialog>& type);

    void Show(std::shared_ptr<MissionRecord> missionRecord, Engine::Callback<> onHide);

    // Stamps the object onto the dialog. An animated one then rocks for as long as the dialog is up.
    void PopInSceneObject(Engine::Handle<Engine::SceneObject> object, bool animated,
                          Engine::Handle<Engine::SceneObject> effect, Sound sound, Engine::Callback<> onComplete = {});

    void OnEnable() override;
    void OnDisable() override { StopScore(); }
    // Whether Collect takes a tap: once the score has been counted, until it is tapped.
    bool IsCollectable() const { return isCollectable && IsActive() && !IsHiding(); }

private:
    struct PopIn {
        Engine::Handle<Engine::Transform> transform;
        Engine::Vector3 restingScale;
        Engine::Quaternion restingRotation;
    };

    void UpdateDataInternal() override;
    void PerformDefaultAction() override;
    UICanvas::Way WayAroundTheCard(Engine::Vector3 from) const;
    float PopInScaleClearOfCollect(const Engine::SceneObject& object) const;

    Engine::Coroutine ScoreRoutine(std::shared_ptr<MissionRecord> mission);
    void StopScore();
    // The collect button is dimmed while the score counts, when it takes no tap.
    void ShowCollectable(bool collectable);
    void HandleCountUpEvent(int credits) const;
    void HandleLandedEvent(Engine::Handle<Engine::Transform> transform, bool animated,
                           Engine::Handle<Engine::SceneObject> effect, Sound sound, Engine::Callback<> onComplete);
    void Rock(Engine::Handle<Engine::Transform> transform);
    Engine::Tween& Track(Engine::Tween& tween);

    Engine::Handle<Engine::SceneObject> bonusButton;
    Engine::Handle<Engine::Image> animalPortrait;
    PairPortrait pairPortrait;
    Engine::Handle<Engine::Image> ownerPortrait;
    Engine::Handle<Engine::Text> debriefingTextLabel;
    Engine::Handle<Engine::Text> rewardCreditsText;
    Engine::Handle<Engine::Image> coinImage;
    // The panel with the portraits, which the coins fly around.
    Engine::Handle<Engine::RectTransform> card;
    Sound missionFinishedSound;
    Sound coinSound;
    Sound popinSound;
    Sound rewardSound;
    Sound singleRewardSound;
    std::vector<Engine::Handle<Engine::SceneObject>> satisfactionIcons;

    std::shared_ptr<MissionRecord> currentMission;
    Job rewardRoutine;
    bool isCollectable = false;
    Job countUpRoutine;
    std::vector<Engine::Handle<Engine::Tween>> tweenInstances;
    std::vector<PopIn> popIns;
};

}  // namespace Nestwell::UI::Dialogs
