/*
 * Shows the active quest of each chain in a row of its own and lets the player collect the reward.
 * While the dialog is enabled, quest events refresh it: each row is handed the quest at its own
 * index in the player's record. A row takes that quest only once its animation has ended, so a
 * refresh set off by a tap on the finish button waits for the row to leave. A separate component
 * shows a notice while a list has no active item.
 */
#include "game/screens/dialogs/quests_dialog.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "game/model/player/local_player.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"
#include "game/screens/messages/rewards.hpp"

namespace Nestwell::UI::Dialogs {

using Kavo::EventSystems::EventSystem;

// OnReturnedToPool is reached only through the message named here. `descriptionText` and `image`
// may be left out of a row, so Fill checks them before use.
void UIQuestsDialogItem::Describe(Engine::Type<UIQuestsDialogItem>& type) {
    type.Base<CachedComponent>()
        .Requires<Engine::Animator>()
        .Field("finishQuestButton", &UIQuestsDialogItem::finishQuestButton, Required)
        .Field("titleText", &UIQuestsDialogItem::titleText, Required)
        .Field("descriptionText", &UIQuestsDialogItem::descriptionText)
        .Field("image", &UIQuestsDialogItem::image)
        .Field("valueText", &UIQuestsDialogItem::valueText, Required)
        .Field("succeeded", &UIQuestsDialogItem::succeeded, Required)
        .Field("rewardCreditsText", &UIQuestsDialogItem::rewardCreditsText, Required)
        .Field("rewardImage", &UIQuestsDialogItem::rewardImage, Required)
        .Field("rewardAcceptSound", &UIQuestsDialogItem::rewardAcceptSound)
        .Field("singleRewardSound", &UIQuestsDialogItem::singleRewardSound)
        .Message("OnReturnedToPool", &UIQuestsDialogItem::OnReturnedToPool);
}

Kavo::UI::Transition::TransitionList UIQuestsDialogItem::Transitions() {
    if (!transitions) transitions = GetComponentsInChildren<Kavo::UI::Transition::AbstractTransition>(true);
    return *transitions;
}

void UIQuestsDialogItem::UpdateData(std::shared_ptr<QuestRecord> questRecord) {
    // The latest call wins: a record still waiting for the animation is dropped, so several events
    // during one animation fill the row once.
    KillAndForget(waitRoutine);
    waitRoutine = Routine::WaitWhile(Bind(this, &UIQuestsDialogItem::IsAnimating),
                                     Bind(this, &UIQuestsDialogItem::HandleAnimationEndedEvent, questRecord));
}

void UIQuestsDialogItem::OnDisable() {
    KillAndForget(waitRoutine);
    if (!IsApplicationShuttingDown()) RowAnimator().Play("Idle");
}

void UIQuestsDialogItem::OnReturnedToPool() {
    OnClick(finishQuestButton).Remove(this, &UIQuestsDialogItem::HandleFinishClickEvent);
    quest = nullptr;
}

Engine::Animator& UIQuestsDialogItem::RowAnimator() const { return *GetComponent<Engine::Animator>(); }

bool UIQuestsDialogItem::IsAnimating() const {
    const Engine::Animator& animator = RowAnimator();
    // A trigger reads as true from SetTrigger until the animator takes it, which covers the gap
    // before the transition starts.
    return animator.GetCurrentStateInfo().IsName("QuestItemIn") || animator.IsInTransition() ||
           animator.GetBool("Out") || animator.GetBool("In");
}

void UIQuestsDialogItem::HandleAnimationEndedEvent(std::shared_ptr<QuestRecord> questRecord) {
    // Cleared first, since deactivating the row below leads to OnDisable, which would otherwise
    // kill the job that is making this call.
    waitRoutine = nullptr;
    GetSceneObject().SetActive(questRecord != nullptr);
    if (questRecord) Fill(std::move(questRecord));
}

void UIQuestsDialogItem::Fill(std::shared_ptr<QuestRecord> questRecord) {
    quest = std::move(questRecord);
    // A quest springs in only the first time it is shown. The mark is kept on the record, so a
    // later refresh of the same quest goes straight to "Idle". It has to be read before it is set
    // below.
    if (quest->Visited()) {
        RowAnimator().Play("Idle");
    } else {
        RowAnimator().SetTrigger("In");
    }
    // Fill runs again at each refresh, so the handler is taken off before it is added, or one tap
    // would be handled several times.
    OnClick(finishQuestButton).Remove(this, &UIQuestsDialogItem::HandleFinishClickEvent);
    OnClick(finishQuestButton).Add(this, &UIQuestsDialogItem::HandleFinishClickEvent);
    quest->SetVisited(true);

    const QuestSettings& settings = *quest->Settings();
    titleText->SetText(quest->GetLocalizedName());
    if (image) ApplySprite(*image, settings.Image());
    if (descriptionText) descriptionText->SetText(quest->GetLocalizedDescription());

    const auto goal = quest->TryGetGoalRecord(settings.GetGoal<AbstractQuestGoal>());
    // A goal of 10 with 3 done reads "3/10"; a quest without a goal record shows no progress.
    valueText->SetText(goal ? fmt::format("{}/{}", goal->Progress(), goal->Value()) : "");
    finishQuestButton->SetActive(quest->GetIsSucceeded());
    // The button that collects the reward takes the place of the progress.
    valueText->GetSceneObject().SetActive(!quest->GetIsSucceeded());
    succeeded->SetActive(quest->GetIsSucceeded());
    rewardCreditsText->SetText(ToCredits(settings.RewardCredits()));
}

void UIQuestsDialogItem::HandleFinishClickEvent() {
    // A second tap while the row leaves finds no handler; Fill puts it back with the next quest.
    OnClick(finishQuestButton).Remove(this, &UIQuestsDialogItem::HandleFinishClickEvent);
    // Set before FinishQuest, so that a refresh it causes already finds the row animating and
    // waits.
    RowAnimator().SetTrigger("Out");
    const int reward = quest->Settings()->RewardCredits();
    if (!LocalPlayer::Instance().FinishQuest(quest)) return;

    Rewards::ShowCoins(rewardImage->GetSprite(), reward, singleRewardSound, rewardImage->GetTransform().Position());
    AudioManager::Play(rewardAcceptSound);
}

void UIQuestsDialog::Describe(Engine::Type<UIQuestsDialog>& type) {
    type.Base<DialogBase>().Field("items", &UIQuestsDialog::items);
}

void UIQuestsDialog::OnEnable() {
    const auto refresh = Bind(this, &UIQuestsDialog::UpdateData);
    EventSystem& events = EventSystem::Instance();
    events.AddListener<QuestStarted>(refresh);
    events.AddListener<QuestSucceeded>(refresh);
    events.AddListener<QuestFinished>(refresh);
    events.AddListener<QuestChangedEvent>(refresh);
}

// Has to name the same events as OnEnable: one left out would still call the dialog while it is
// disabled.
void UIQuestsDialog::OnDisable() {
    const auto refresh = Bind(this, &UIQuestsDialog::UpdateData);
    EventSystem& events = EventSystem::Instance();
    events.RemoveListener<QuestStarted>(refresh);
    events.RemoveListener<QuestSucceeded>(refresh);
    events.RemoveListener<QuestFinished>(refresh);
    events.RemoveListener<QuestChangedEvent>(refresh);
}

void UIQuestsDialog::UpdateDataInternal() {
    const auto& quests = LocalPlayer::Instance().Record()->Quests();
    // The position in `items` is the chain's number. A chain without a quest gives null, and its
    // row goes inactive.
    for (int chain = 0; chain < std::ssize(items); ++chain) items[chain]->UpdateData(quests.GetQuest(chain));
}

void UIEmptyListNotice::Describe(Engine::Type<UIEmptyListNotice>& type) {
    type.Base<CachedComponent>()
        .Field("notice", &UIEmptyListNotice::notice, Required)
        .Field("items", &UIEmptyListNotice::items);
}

void UIEmptyListNotice::LateUpdate() {
    // An empty list counts as showing nothing, and so does an item whose handle is unset.
    const bool isEmpty = std::ranges::none_of(items, [](const auto& item) { return item && item->IsActiveSelf(); });
    if (notice->IsActiveSelf() != isEmpty) notice->SetActive(isEmpty);
}

}  // namespace Nestwell::UI::Dialogs
