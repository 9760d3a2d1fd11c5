/*
 * Takes a full-screen menu through its four states and plays its transitions between them.
 * Activate and Deactivate set a pending state, start the tween and leave the rest to a completion
 * method, which drops out if the menu has turned round since. The immediate variants go straight
 * to the final state.
 */
#include "framework/interface/window/menu.hpp"

#include "framework/foundation/extensions/scene_object_extension.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "framework/media/audio/audio_object.hpp"

namespace Kavo::UI::Window {

using Engine::Bind;
using Engine::Callback;
using Extensions::SceneObjectExtension::SetActiveAndNotifyChildren;
using namespace Transition::ITransitionContainerExtension;

void Menu::Describe(Engine::Type<Menu>& type) {
    type.Base<CachedComponent>()
        .Field("music", &Menu::music)
        .Field("waitTweenIn", &Menu::waitTweenIn)
        .Field("waitTweenOut", &Menu::waitTweenOut);
}

Transition::TransitionList Menu::Transitions() {
    if (!transitions) transitions = GetComponentsInChildren<Transition::AbstractTransition>(true);
    return *transitions;
}

void Menu::Activate(Callback<> onComplete) {
    // A menu that is active already runs the callback and reports its activation again, without a
    // tween.
    if (IsActive()) return CompleteActivation(onComplete);

    // Set before the tween starts, because CompleteActivation may run inside TweenIn and does
    // nothing unless the menu is active or pending activation.
    state = MenuState::PendingActivation;
    Show(false);
    OnActivate();
    // When waitTweenIn is off, the completion gets no callback, since the line below runs it at
    // once and it would otherwise run twice.
    TweenIn(*this, Bind(this, &Menu::CompleteActivation, waitTweenIn ? onComplete : nullptr));
    if (!waitTweenIn) onComplete();
}

void Menu::Deactivate(Callback<> onComplete) {
    if (IsDeactivated()) {
        onComplete();
        OnDeactivationCompleted(*this);
        return;
    }

    state = MenuState::PendingDeactivation;
    TweenOut(*this, Bind(this, &Menu::CompleteDeactivation, waitTweenOut ? onComplete : nullptr));
    if (!waitTweenOut) onComplete();
}

void Menu::ActivateImmediately() {
    Show(true);
    state = MenuState::Active;
    OnActivationCompleted(*this);
}

void Menu::DeactivateImmediately() {
    Hide();
    state = MenuState::Deactivated;
    OnDeactivationCompleted(*this);
}

void Menu::Show(bool skipTransitions) {
    SetActiveAndNotifyChildren(GetSceneObject(), true);
    if (skipTransitions) GoTo(*this, 0);
}

void Menu::Hide() { SetActiveAndNotifyChildren(GetSceneObject(), false); }

void Menu::OnDestroy() {
    if (IsApplicationShuttingDown()) return;
    if (const auto manager = MenuManager::Instance()) manager->RemoveMenu(this);
}

// A transition that plays only one way runs on when the menu turns round, so both completions check the direction.
void Menu::CompleteActivation(Callback<> onComplete) {
    if (!IsActiveOrPending()) return;
    // Set before the callback, through which MenuManager serves its next queued request: a menu
    // still pending would send that request back to the queue.
    state = MenuState::Active;
    onComplete();
    OnActivationCompleted(*this);
}

void Menu::CompleteDeactivation(Callback<> onComplete) {
    if (!IsDeactivatedOrPending()) return;
    // The object is off and the state settled before the callback runs, which may activate the
    // next menu.
    DeactivateImmediately();
    onComplete();
}

}  // namespace Kavo::UI::Window
