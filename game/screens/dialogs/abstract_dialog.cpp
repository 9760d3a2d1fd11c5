/*
 * Gives the game's dialogs their opening, closing, filling and back key handling on top of the
 * modal window. Input is locked when a show or hide begins and freed in HandleShown once the show
 * has completed. A request for new contents only raises a flag, which the next Update or
 * LateUpdate clears as it fills the widgets.
 */
#include "game/screens/dialogs/abstract_dialog.hpp"

#include "engine/input/input.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "game/model/player/local_player.hpp"

namespace Nestwell::UI::Dialogs {

using Engine::Callback;
using Kavo::UI::Widgets::PointerEventListener;

void DialogBase::Describe(Engine::Type<DialogBase>& type) {
    type.Base<ModalDialogBase>()
        .Field("blocker", &DialogBase::blocker)
        .Field("closeButton", &DialogBase::closeButton)
        .Field("wordsPlace", &DialogBase::wordsPlace);
}

void DialogBase::OnAwake() {
    if (closeButton) {
        PointerEventListener::Get(closeButton)->onPointerClick.Add(this, &DialogBase::HandleCloseButtonClickedEvent);
    }
    if (blocker) PointerEventListener::Get(blocker)->onPointerClick.Add(this, &DialogBase::HandleBlockerClickedEvent);
    GetSceneObject().SetActive(false);
}

bool DialogBase::ShowInternal(Callback<> onHide, Callback<> onCompleted) {
    // A show that is going to be refused must not lock the dialog.
    if (IsHiding()) SetInteractable(false);
    // The caller's onCompleted travels inside HandleShown, which frees the input before calling
    // it.
    return ModalDialogBase::ShowInternal(std::move(onHide), Engine::Bind(this, &DialogBase::HandleShown, onCompleted));
}

bool DialogBase::Hide(Callback<> onComplete) {
    SetInteractable(false);
    return ModalDialogBase::Hide(std::move(onComplete));
}

void DialogBase::Update() {
    using Engine::Input;
    // Filling comes before the back key, so its handler meets contents that are up to date.
    FillInIfAsked();
    const bool isBackReleased = Input::GetKeyUp(Engine::KeyCode::Escape) || Input::GetButtonUp("Cancel");
    if (isBackReleased && UseBackButton()) HandleEscapeEvent();
}

void DialogBase::FillInIfAsked() {
    // The flag is cleared before the fill, so an UpdateData call made during it asks for another
    // one.
    if (std::exchange(updateData, false)) UpdateDataInternal();
}

void DialogBase::HandleEscapeEvent() {
    // The click goes through the button's listener, so an overridden close handler serves the back
    // key too. Without a close button the key does nothing here.
    if (closeButton) PointerEventListener::Get(closeButton)->Click();
}

// Calls belong in pairs, as from OnEnable and OnDisable; without the second the dialog goes on
// listening.
void DialogBase::FollowCoins(bool isFollowing) {
    auto& events = Kavo::EventSystems::EventSystem::Instance();
    if (isFollowing) {
        events.AddListener(this, &DialogBase::HandlePlayerRecordEvent);
    } else {
        events.RemoveListener(this, &DialogBase::HandlePlayerRecordEvent);
    }
}

void DialogBase::HandlePlayerRecordEvent(const PlayerRecordEvent& event) {
    const bool isCoins = event.Tells(PlayerRecordEvent::RecordChangeType::Credits);
    // The players are compared by address, so a change to another player's credits is passed over.
    if (isCoins && event.Player == &LocalPlayer::Instance()) ShowWhatCoinsReach();
}

void DialogBase::HandleShown(Callback<> onCompleted) {
    // An earlier show callback may have closed it again.
    if (!IsHiding()) SetInteractable(true);
    onCompleted();
}

}  // namespace Nestwell::UI::Dialogs
