#pragma once

#include <optional>

#include "game/screens/dialogs/abstract_dialog.hpp"
#include "game/screens/dialogs/fwd.hpp"

namespace Nestwell::UI::Dialogs {

// The active quest of one chain. Its animator has the states "QuestItemIn" and "Idle" and the triggers "In" and "Out".
class UIQuestsDialogItem final : public Kavo::General::CachedComponent,
                                 public Kavo::UI::Transition::ITransitionContainer {
public:
    static void Describe(Engine::Type<UIQuestsDialogItem>& type);

    const std::shared_ptr<QuestRecord>& Quest() const { return quest; }
    Kavo::UI::Transition::TransitionList Transitions() override;

    // Takes effect once its animation has ended. Without a quest the row goes.
    void UpdateData(std::shared_ptr<QuestRecord> questRecord);

    void OnDisable() override;

private:
    void OnReturnedToPool();

    Engine::Animator& RowAnimator() const;
    bool IsAnimating() const;
    void HandleAnimationEndedEvent(std::shared_ptr<QuestRecord> questRecord);
    void Fill(std::shared_ptr<QuestRecord> questRecord);
    void HandleFinishClickEvent();

    Engine::Handle<Engine::SceneObject> finishQuestButton;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Text> valueText;
    Engine::Handle<Engine::SceneObject> succeeded;
    Engine::Handle<Engine::Text> rewardCreditsText;
    Engine::Handle<Engine::Image> rewardImage;
    Sound rewardAcceptSound;
    Sound singleRewardSound;

    std::shared_ptr<QuestRecord> quest;
    std::optional<Kavo::UI::Transition::TransitionList> transitions;
    Job waitRoutine;
};

class UIQuestsDialog final : public AbstractDialog<UIQuestsDialog> {
public:
    static void Describe(Engine::Type<UIQuestsDialog>& type);

    void Show() { ShowInternal(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateDataInternal() override;

    // One for each quest chain, in their order.
    std::vector<Engine::Handle<UIQuestsDialogItem>> items;
};

// Stands in for a list that shows nothing: `notice` is active exactly while none of `items` is.
class UIEmptyListNotice final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<UIEmptyListNotice>& type);

    void LateUpdate() override;

private:
    Engine::Handle<Engine::SceneObject> notice;
    std::vector<Engine::Handle<Engine::SceneObject>> items;
};

}  // namespace Nestwell::UI::Dialogs
