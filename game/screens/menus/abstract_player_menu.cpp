/*
 * Keeps the displayed credits, day and quest marks in step with the local player's record.
 * Enabling the menu subscribes it to the events and then reads the whole record; after that, each
 * event refreshes only the parts it concerns. A change of credits starts a count-up whose steps
 * pass through SetCurrentCredits, so lastCredits holds the number on display and the next count
 * starts from there. Quest events read the marks from the record anew, then play an effect and a
 * sound.
 */
#include "game/screens/menus/abstract_player_menu.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/foundation/extensions/object_extension.hpp"
#include "framework/foundation/utilities/counter_utility.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "game/model/player/local_player.hpp"
#include "game/screens/dialogs/quests_dialog.hpp"
#include "game/screens/extensions.hpp"

namespace Nestwell::UI::Menus {
namespace {

using Engine::Handle;
using Kavo::Audio::AudioManager;
using Kavo::UI::Widgets::PointerEventListener;
using Change = PlayerRecordEvent::RecordChangeType;

constexpr float CountUpTime = 2;

// Without an item the old picture and number stay. Either widget may be missing, and the other is
// still filled. A stock of 3 reads "x3".
void ShowStock(Handle<ItemSettings> item, Handle<Engine::Image> image, Handle<Engine::Text> numberText) {
    if (!item) return;
    if (image) Kavo::Extensions::ImageExtension::ApplySprite(*image, item->Image());
    if (numberText) numberText->SetText(fmt::format("x{}", LocalPlayer::Instance().GetNumberOfItems(item)));
}

}  // namespace

void PlayerMenuBase::Describe(Engine::Type<PlayerMenuBase>& type) {
    using Engine::Required;
    using Self = PlayerMenuBase;
    // The texts and images that are not Required may be left empty, so the code tests them before
    // use. The Required fields are used untested.
    type.Base<MenuBase>()
        .Field("questSucceededIndicator", &Self::questSucceededIndicator, Required)
        .Field("newQuestIndicator", &Self::newQuestIndicator, Required)
        .Field("questButton", &Self::questButton, Required)
        .Field("daysText", &Self::daysText, Required)
        .Field("creditsText", &Self::creditsText)
        .Field("treatNumberText", &Self::treatNumberText)
        .Field("foodNumberText", &Self::foodNumberText)
        .Field("questChangedSound", &Self::questChangedSound)
        .Field("questSucceededSound", &Self::questSucceededSound)
        .Field("questStartedSound", &Self::questStartedSound)
        .Field("questChangedEffect", &Self::questChangedEffect, Required)
        .Field("questSucceededEffect", &Self::questSucceededEffect, Required)
        .Field("questStartedEffect", &Self::questStartedEffect, Required)
        .Field("creditsChangedEffect", &Self::creditsChangedEffect, Required)
        .Field("foodImage", &Self::foodImage)
        .Field("treatImage", &Self::treatImage)
        .Message("OnLocalize", &Self::OnLocalize);
}

void PlayerMenuBase::Awake() {
    // Added here and not in Listen, so that enabling the menu again does not add a second click
    // handler.
    PointerEventListener::Get(questButton)->onPointerClick.Add(this, &PlayerMenuBase::HandleQuestButtonClickEvent);
}

void PlayerMenuBase::Listen(bool isListening) {
    ListenTo<PlayerRecordEvent>(isListening, this, &PlayerMenuBase::HandlePlayerRecordEvent);
    ListenTo<QuestStarted>(isListening, this, &PlayerMenuBase::HandleQuestStartedEvent);
    ListenTo<QuestChangedEvent>(isListening, this, &PlayerMenuBase::HandleQuestChangedEvent);
    ListenTo<QuestSucceeded>(isListening, this, &PlayerMenuBase::HandleQuestSucceededEvent);
    // A menu that is enabled before the player is initialized is filled by this event, since the
    // credits and the day are skipped until then.
    ListenTo<PlayerInitializedEvent>(isListening, this, &PlayerMenuBase::CatchUp);
    // Changes made while the menu was disabled raised no event here, so the record is read afresh.
    if (isListening) CatchUp();
}

void PlayerMenuBase::CatchUp() {
    UpdateAllProperties();
    UpdateNewQuestIndicator();
    UpdateSucceededIndicator();
}

void PlayerMenuBase::UpdateAllProperties() {
    const LocalPlayer& player = LocalPlayer::Instance();
    if (!player.IsInitialized()) return;
    // A count still running would overwrite the balance with its own next step. A call from
    // OnLocalize during a count-up therefore jumps to the final number.
    StopCounting();
    SetCurrentCredits(player.Record()->Credits());
    daysText->SetText(std::to_string(player.Record()->Days()));
}

void PlayerMenuBase::SetCurrentCredits(int value) {
    // Kept even when there is no text to show it, because the next count-up starts from it.
    lastCredits = value;
    if (creditsText) creditsText->SetText(Extensions::IntExtension::ToCredits(value));
}

void PlayerMenuBase::StopCounting() {
    // The field is emptied before the job is killed, so a second call finds nothing to stop.
    if (const auto job = std::exchange(countCreditsRoutine, nullptr)) job->KillRoutine();
}

// Events about other players are told apart by address: only the one local instance passes.
bool PlayerMenuBase::IsLocalChange(const PlayerRecordEvent& event, Change change) {
    return event.Player == &LocalPlayer::Instance() && event.Tells(change);
}

void PlayerMenuBase::HandlePlayerRecordEvent(const PlayerRecordEvent& event) {
    if (IsLocalChange(event, Change::Credits)) {
        // The old count has to end first, or two would write to the same text. The new one starts
        // from what is shown, not from the old balance: if a count from 100 to 150 is at 120 when
        // 30 more come in, it goes on from 120 to 180.
        StopCounting();
        countCreditsRoutine = Kavo::Utilities::CounterUtility::StartCountUpTime(
            lastCredits, event.Player->Record()->Credits(), CountUpTime, 0,
            Engine::Bind(this, &PlayerMenuBase::SetCurrentCredits));
    }
    // Tested separately, as one event may tell of both changes. The day is set at once, without
    // counting.
    if (IsLocalChange(event, Change::Days)) daysText->SetText(std::to_string(event.Player->Record()->Days()));
}

Handle<Engine::RectTransform> PlayerMenuBase::CoinsDisplay() const {
    // The target is the effect's own rectangle, so moving the effect also moves where the coins
    // fly.
    return creditsChangedEffect->GetComponent<Engine::RectTransform>();
}

// A hidden menu would save the particles up for its next showing.
void PlayerMenuBase::HighlightCoinDisplay() {
    if (creditsChangedEffect->IsActiveAndEnabled()) creditsChangedEffect->Emit(1);
}

void PlayerMenuBase::HighlightCollect(const ItemRecord& item) {
    if (item.GetComponent<CoinComponent>()) HighlightCoinDisplay();
}

void PlayerMenuBase::ShowFoodStock(Handle<ItemSettings> item) { ShowStock(item, foodImage, foodNumberText); }

void PlayerMenuBase::ShowTreatStock(Handle<ItemSettings> item) { ShowStock(item, treatImage, treatNumberText); }

void PlayerMenuBase::UpdateNewQuestIndicator() {
    const auto& record = LocalPlayer::Instance().Record();
    // Without a record the mark is hidden, so this may run before a game is loaded.
    newQuestIndicator->SetActive(record && record->HasNewQuests());
}

void PlayerMenuBase::UpdateSucceededIndicator() {
    const auto& record = LocalPlayer::Instance().Record();
    questSucceededIndicator->SetActive(record && record->HasSucceededQuests());
}

void PlayerMenuBase::HandleQuestButtonClickEvent() { Dialogs::UIQuestsDialog::Instance()->Show(); }

void PlayerMenuBase::HandleQuestStartedEvent() {
    // The mark comes from the record, not from the event, so the record must hold the new quest
    // before the event goes out.
    UpdateNewQuestIndicator();
    questStartedEffect->Emit(1);
    AudioManager::Play(questStartedSound);
}

void PlayerMenuBase::HandleQuestSucceededEvent() {
    UpdateSucceededIndicator();
    questSucceededEffect->Emit(1);
    AudioManager::Play(questSucceededSound);
}

void PlayerMenuBase::HandleQuestChangedEvent() {
    // A change can affect either mark, so both are read again.
    UpdateSucceededIndicator();
    UpdateNewQuestIndicator();
    Kavo::Extensions::ParticleSystemExtension::PlayOneShot(*questChangedEffect, true);
    AudioManager::Play(questChangedSound);
}

}  // namespace Nestwell::UI::Menus
