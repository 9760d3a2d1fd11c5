/*
 * Shows and hides a dialog over the current menu, which it can put away for that time and bring
 * back. ShowInternal and Hide store their callbacks, turn isHiding round and start a tween;
 * CompleteShow and CompleteHide run the stored callbacks if the direction still holds. A dialog
 * that turns round midway keeps the callbacks of the interrupted direction until that direction
 * next completes.
 */
#include "framework/interface/window/modal_dialog.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "framework/media/audio/audio_manager.hpp"

namespace Kavo::UI::Window {

using Engine::Callback;
using Extensions::SceneObjectExtension::SetActiveAndNotifyChildren;
using namespace Transition::ITransitionContainerExtension;

namespace {

// The callbacks are taken out first, since one of them may show or hide the dialog again and add its own.
void RunOnce(Engine::Multicast<>& callbacks) { std::exchange(callbacks, {})(); }

}  // namespace

void ModalDialogBase::Describe(Engine::Type<ModalDialogBase>& type) {
    type.Base<CachedComponent>()
        .Field("hideCurrentMenu", &ModalDialogBase::hideCurrentMenu)
        .Field("enableBackButton", &ModalDialogBase::enableBackButton)
        .Field("openAudio", &ModalDialogBase::openAudio)
        .Field("closeAudio", &ModalDialogBase::closeAudio)
        .Message("OnLocalize", &ModalDialogBase::OnLocalize);
}

Transition::TransitionList ModalDialogBase::Transitions() {
    return GetComponentsInChildren<Transition::AbstractTransition>();
}

bool ModalDialogBase::ShowInternal(Callback<> onHide, Callback<> onCompleted) {
    hideCallbacks.Add(std::move(onHide));
    showCallbacks.Add(std::move(onCompleted));
    if (!isHiding) {
        Engine::Log::Warning(fmt::format("The dialog {} is already visible.", Name()), this);
        return false;
    }

    isPending = true;
    // Turned before the tween, whose completion may run inside the call and does nothing while
    // isHiding is set.
    isHiding = false;
    // Has to come before the tween, because Transitions finds only those on active objects.
    SetActiveAndNotifyChildren(GetSceneObject(), true);
    UpdateData();
    if (openAudio) Audio::AudioManager::Play(openAudio);
    if (HideCurrentMenu()) PutMenuAway();
    TweenInInternal(Engine::Bind(this, &ModalDialogBase::CompleteShow));
    return true;
}

bool ModalDialogBase::Hide(Callback<> onComplete) {
    hideCallbacks.Add(std::move(onComplete));
    if (isHiding) {
        Engine::Log::Warning(fmt::format("The dialog {} is already hidden.", Name()), this);
        return false;
    }

    isPending = true;
    isHiding = true;
    if (closeAudio) Audio::AudioManager::Play(closeAudio);
    // The menu starts to come back as the dialog begins to close, not when it has gone.
    if (const auto menu = TakeLastMenu()) MenuManager::Instance()->ActivateMenu(menu);
    TweenOutInternal(Engine::Bind(this, &ModalDialogBase::CompleteHide));
    return true;
}

void ModalDialogBase::HideImmediately() {
    isHiding = true;
    // At the end of an animated Hide the menu has been taken already, so nothing is tweened in
    // here.
    if (const auto menu = TakeLastMenu()) TweenIn(*menu);
    SetActiveAndNotifyChildren(GetSceneObject(), false);
    // Cleared before the callbacks, since one that shows the dialog again sets it anew.
    isPending = false;
    RunOnce(hideCallbacks);
    OnDeactivationCompleted(*this);
}

void ModalDialogBase::TweenInInternal(Callback<> onCompleted) { TweenIn(*this, std::move(onCompleted)); }

void ModalDialogBase::TweenOutInternal(Callback<> onCompleted) { TweenOut(*this, std::move(onCompleted)); }

void ModalDialogBase::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && UseBackButton()) PerformDefaultAction();
}

// A transition that plays only one way runs on when the dialog turns round, so both completions check the direction.
void ModalDialogBase::CompleteShow() {
    if (isHiding) return;
    isPending = false;
    RunOnce(showCallbacks);
    OnActivationCompleted(*this);
}

void ModalDialogBase::CompleteHide() {
    if (isHiding) HideImmediately();
}

void ModalDialogBase::PutMenuAway() {
    const auto manager = MenuManager::Instance();
    lastMenu = manager ? manager->CurrentMenu() : nullptr;
    // Without a callback the manager's IsPendingTransition stays set until the next activation,
    // such as the return of this menu in Hide.
    if (lastMenu) manager->DeactivateMenu(lastMenu);
}

Engine::Handle<Menu> ModalDialogBase::TakeLastMenu() {
    // The exchange empties lastMenu, so one closing brings the menu back only once.
    return HideCurrentMenu() ? std::exchange(lastMenu, nullptr) : nullptr;
}

}  // namespace Kavo::UI::Window
