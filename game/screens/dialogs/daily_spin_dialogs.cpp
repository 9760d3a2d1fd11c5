/*
 * Takes the daily prize from the draw to the player's record. The wheel dialog draws a set of
 * prizes, hands them to the wheel and waits for its signals; a finished spin reports quest
 * progress, hides the wheel and passes the winning item to the reward dialog. Only accepting it
 * there adds the item and marks the daily spin as done. The countdown dialog polls the local
 * player's remaining wait and opens the wheel when it has run down.
 */
#include "game/screens/dialogs/daily_spin_dialogs.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/foundation/collections/weighted_random_list.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "framework/foundation/extensions/number_extension.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/interface/widgets/localize_label.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/player/save_batch.hpp"
#include "game/model/quests/quest_manager.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"
#include "game/screens/dialogs/spinning_wheel.hpp"
#include "game/screens/extensions.hpp"
#include "game/screens/messages/rewards.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

// Seconds of unscaled time, so that the countdown text is rebuilt about twice a second instead of
// every frame.
constexpr float CountdownRefreshInterval = 0.5f;
constexpr std::string_view TooGentleKey = "Dialog.Wheel.TooGentle";

// Called as the wheel stops, so quest progress does not wait for the prize to be accepted.
void ReportSpin() {
    QuestManager::ReportQuestProgress(QuestProgress::Create<PlayerGoal>(1)
                                          ->AddParameter("player", static_cast<IPlayer&>(LocalPlayer::Instance()))
                                          ->AddParameter("trigger", PlayerGoal::TriggerType::DailySpin));
}

void GrantPrize(std::shared_ptr<ItemRecord> prize) {
    LocalPlayer& player = LocalPlayer::Instance();
    // Without an initialized player neither the item nor the spin is recorded.
    if (!player.IsInitialized()) return;

    // Lives to the end of the function and so spans both the new item and the spin. As an unnamed
    // temporary it would end before either.
    const SaveBatch batch;
    player.Record()->AddItem(std::move(prize));
    player.OnDailySpin();
}

}  // namespace

void UIDailySpinDialog::RewardSetup::Describe(Engine::Type<RewardSetup>& type) {
    type.Field("count", &RewardSetup::count).Field("collectibles", &RewardSetup::collectibles);
}

// `wheel` is Required because OnAwake uses it unchecked, while `hint` and `pointer` are tested
// before use.
void UIDailySpinDialog::Describe(Engine::Type<UIDailySpinDialog>& type) {
    type.Base<DialogBase>()
        .Field("rewards", &UIDailySpinDialog::rewards)
        .Field("radius", &UIDailySpinDialog::radius)
        .Field("wheel", &UIDailySpinDialog::wheel, Required)
        .Field("successEffect", &UIDailySpinDialog::successEffect)
        .Field("successAudio", &UIDailySpinDialog::successAudio)
        .Field("colors", &UIDailySpinDialog::colors)
        .Field("hint", &UIDailySpinDialog::hint)
        .Field("pointer", &UIDailySpinDialog::pointer)
        .Field("tooGentleSound", &UIDailySpinDialog::tooGentleSound);
}

void UIDailySpinDialog::Show() {
    // Reads and clears the flag in one step. The draw comes before ShowInternal, because
    // UpdateDataInternal hands `items` to the wheel.
    if (std::exchange(generateItems, false)) DrawItems();
    ShowInternal();
}

void UIDailySpinDialog::OnAwake() {
    wheel->OnFinishedSpin.Add(this, &UIDailySpinDialog::HandleFinishedSpinEvent);
    wheel->OnTaken.Add(this, &UIDailySpinDialog::AskForSpin);
    wheel->OnTooGentle.Add(this, &UIDailySpinDialog::HandleTooGentleEvent);
    if (hint) hintLabel = hint->GetComponent<Kavo::UI::Localization::LocalizeLabel>();
    // Remembers the key set on the label, since HandleTooGentleEvent overwrites it and AskForSpin
    // has to put it back.
    if (hintLabel) askingKey = hintLabel->Key();
    DialogBase::OnAwake();
}

void UIDailySpinDialog::UpdateDataInternal() {
    wheel->Initialize(items, radius, colors);
    AskForSpin();
}

// A try too gentle is told so until the hand takes hold again: a spin is never shown beside the words of the try
// before.
void UIDailySpinDialog::AskForSpin() {
    if (hintLabel) hintLabel->SetKey(askingKey);
}

void UIDailySpinDialog::PerformDefaultAction() {
    // Does nothing while the wheel turns, so that a spin under way is not cut off by the dialog
    // closing.
    if (!wheel->IsSpinning()) Hide();
}

// Draws from each group separately and without replacement. Two groups with counts of 3 and 5 give
// at most 8 prizes.
void UIDailySpinDialog::DrawItems() {
    items.clear();
    for (const RewardSetup& group : rewards) {
        Kavo::Math::WeightedRandomList<WeightedRandomItemSettings> remaining(group.collectibles);
        for (int drawn = 0; drawn < group.count; ++drawn) {
            // A draw that yields nothing adds nothing: a group with a count of 4 but only 3
            // entries puts at most 3 on the wheel.
            if (const auto entry = remaining.GetAndRemoveItem(Engine::Random::Value())) {
                items.push_back(entry->ItemSettings());
            }
        }
    }
    // Up to here the prizes lie group by group; shuffling mixes the groups around the wheel.
    Kavo::Extensions::ListExtension::Shuffle(items);
}

// The wheel decides the prize and reports it here along with the place for the effect.
void UIDailySpinDialog::HandleFinishedSpinEvent(Vector3 position, Handle<ItemSettings> item) {
    generateItems = true;
    ReportSpin();
    SceneObjectPool::Instantiate(successEffect, GetSceneObject(), position);
    AudioManager::Play(successAudio);
    Hide();
    UIRewardDialog::Instance()->Show(item);
}

// A "no" that shakes the words and the marker: a wheel that moved would look as if it had been spun.
void UIDailySpinDialog::HandleTooGentleEvent() {
    using Extensions::TransformExtension::Settle;
    using Extensions::TransformExtension::ShakeNo;
    AudioManager::Play(tooGentleSound);
    if (hintLabel) hintLabel->SetKey(std::string(TooGentleKey));
    // A second gentle try may come while the first shake still runs. Both are settled before new
    // ones start, or two tweens would move the same transform.
    Settle(hintRefusal);
    Settle(pointerRefusal);
    if (hint) hintRefusal = ShakeNo(hint->GetTransform());
    if (pointer) pointerRefusal = ShakeNo(pointer->GetTransform());
}

void UIRewardDialog::Describe(Engine::Type<UIRewardDialog>& type) {
    type.Base<DialogBase>()
        .Field("rewardButton", &UIRewardDialog::rewardButton)
        .Field("acceptButton", &UIRewardDialog::acceptButton, Required)
        .Field("image", &UIRewardDialog::image, Required)
        .Field("rewardText", &UIRewardDialog::rewardText, Required)
        .Field("nameText", &UIRewardDialog::nameText, Required)
        .Field("purchaseSound", &UIRewardDialog::purchaseSound);
}

void UIRewardDialog::Show(Handle<ItemSettings> item) {
    currentItem = item;
    // Undoes what accepting the previous prize left behind. Without it, taps on this card would
    // fall through to whatever lies beneath.
    LetTapsThrough(false);
    ShowInternal();
}

void UIRewardDialog::OnAwake() {
    OnClick(acceptButton).Add(this, &UIRewardDialog::HandleAcceptClickEvent);
    DialogBase::OnAwake();
}

void UIRewardDialog::UpdateDataInternal() {
    SetActive(rewardButton, false);
    // A count of 3 reads "x3".
    rewardText->SetText(fmt::format("x{}", currentItem->Count()));
    ApplySprite(*image, currentItem->Image());
    nameText->SetText(Localizer::Get(currentItem->ItemName()));
}

// Escape takes the same path as the accept button, so that leaving this way still grants the
// prize.
void UIRewardDialog::HandleEscapeEvent() { PointerEventListener::Get(acceptButton)->Click(); }

void UIRewardDialog::HandleAcceptClickEvent() {
    // Comes first because each run of this handler grants a prize: another tap while the card
    // closes must not grant a second one.
    SetInteractable(false);
    const auto prize = std::make_shared<ItemRecord>(currentItem);
    // Passes a copy of the pointer. GrantPrize moves only its own, so `prize` is still valid for
    // the display below.
    GrantPrize(prize);
    Rewards::ShowItem(prize, image->GetTransform().Position(), [] {});
    AudioManager::Play(purchaseSound);
    // A child plays on as soon as the prize is collected, while it flies to its counter and the card shrinks away.
    LetTapsThrough(true);
    Hide();
}

// Without a canvas group this does nothing.
void UIRewardDialog::LetTapsThrough(bool through) const {
    if (const auto group = GetComponent<Engine::CanvasGroup>()) group->SetBlocksRaycasts(!through);
}

void UIDailySpinBoostDialog::Describe(Engine::Type<UIDailySpinBoostDialog>& type) {
    type.Base<DialogBase>()
        .Field("videoButton", &UIDailySpinBoostDialog::videoButton)
        .Field("descriptionText", &UIDailySpinBoostDialog::descriptionText, Required)
        .Field("descriptionInstantKey", &UIDailySpinBoostDialog::descriptionInstantKey)
        .Field("descriptionReduceKey", &UIDailySpinBoostDialog::descriptionReduceKey)
        .Field("boostType", &UIDailySpinBoostDialog::boostType)
        .Field("reduceHours", &UIDailySpinBoostDialog::reduceHours)
        .Field("reduceMinutes", &UIDailySpinBoostDialog::reduceMinutes);
}

void UIDailySpinBoostDialog::Show() {
    // Lets the first Update refresh the text at once; otherwise the words of the last opening
    // could stay for up to half a second.
    refreshTimer = 0;
    ShowInternal();
}

// The button would lead to a video, and IsBoostable rules that out.
void UIDailySpinBoostDialog::OnEnable() { SetActive(videoButton, false); }

void UIDailySpinBoostDialog::Update() {
    DialogBase::Update();
    // Unscaled, so the countdown goes on while game time is slowed or stopped.
    refreshTimer -= Engine::Time::UnscaledDeltaTime();
    if (refreshTimer > 0) return;

    // The overshoot is not carried over. With frames of 0.2 s the timer runs 0.5, 0.3, 0.1, -0.1
    // and refreshes after 0.6 s. The shown time does not drift, as it is asked from the player
    // each time.
    refreshTimer = CountdownRefreshInterval;
    const Engine::TimeSpan remaining = LocalPlayer::Instance().RemainingDailySpinWaitingTime();
    ShowWaitingTime(remaining);
    // With 1.2 s left the countdown goes on, with 0.8 s the wheel opens. The IsHiding check keeps
    // the handover from running again if updates still arrive while this dialog closes.
    if (IsHiding() || remaining > Engine::TimeSpan::FromSeconds(1)) return;
    Hide();
    UIDailySpinDialog::Instance()->Show();
}

void UIDailySpinBoostDialog::ShowWaitingTime(Engine::TimeSpan remaining) const {
    using Kavo::Extensions::StringExtension::Substitute;
    using Kavo::Extensions::TimeSpanExtension::ToDynamicTimeString;
    // The header's defaults of 0 hours and 5 minutes give five minutes. The boost type only picks
    // the text; both texts get the same two substitutions.
    const auto reduction = Engine::TimeSpan::FromHours(reduceHours) + Engine::TimeSpan::FromMinutes(reduceMinutes);

    std::string text =
        Localizer::Get(boostType == BoostTypeEnum::ReduceTime ? descriptionReduceKey : descriptionInstantKey);
    text = Substitute(text, "TIME", ToDynamicTimeString(reduction));
    descriptionText->SetText(Substitute(text, "REMAINING", ToDynamicTimeString(remaining)));
}

void UIInstantVideoDialog::Describe(Engine::Type<UIInstantVideoDialog>& type) {
    type.Base<DialogBase>().Field("videoButton", &UIInstantVideoDialog::videoButton);
}

}  // namespace Nestwell::UI::Dialogs
