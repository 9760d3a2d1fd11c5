/*
 * Drives the effects of the petting close-up: a trail that follows the finger, hearts and fur that
 * play once the minigame's controller says it is over, and a pooled finish effect. Update follows
 * the input first, then polls the controller, then runs the base menu. The finish effect comes by
 * message, and its one instance is handed back before another is made or the menu is deactivated.
 */
#include "game/screens/menus/pet_menu.hpp"

#include "engine/particles/particle_system.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/foundation/extensions/object_extension.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/media/input/input_helper.hpp"
#include "game/model/game_settings.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::UI::Menus::MinigamePet {

using Engine::Vector2;
using Kavo::Extensions::ParticleSystemExtension::EnableEmission;
using Kavo::Pooling::SceneObjectPool;
namespace InputHelper = Kavo::Input::InputHelper;

void UIMinigamePet::Describe(Engine::Type<UIMinigamePet>& type) {
    type.Base<CloseUpMenu>()
        .Field("trail", &UIMinigamePet::trail, Engine::Required)
        .Field("finishEffect", &UIMinigamePet::finishEffect)
        .Field("heartEffect", &UIMinigamePet::heartEffect)
        .Field("furEffect", &UIMinigamePet::furEffect)
        .Field("swipeEffect", &UIMinigamePet::swipeEffect, Engine::Required)
        .Message("PlayFinishEffect", &UIMinigamePet::PlayFinishEffect);
}

void UIMinigamePet::OnEnable() {
    ShowEffect(false);
    // The trail is moved while it is inactive, so that it does not draw a streak from where it
    // last stood to the input.
    trail->SetActive(false);
    UpdateTrail(InputHelper::GetInputScreenPosition());
    trail->SetActive(true);
    for (const auto& effect : {heartEffect, furEffect}) {
        // Particles left from the last time the menu was open would otherwise still hang there.
        if (effect) effect->Clear();
    }
    if (const auto minigame = MinigameRuntimeManager::Current()) {
        // The controller gets its target time from the settings at each enabling, if a minigame is
        // running by then.
        minigame->Controller()->SetFloat("PetTargetTime", GameSettings::MinigamePetSettings().Time());
    }
}

void UIMinigamePet::Update() {
    FollowInput();
    const auto minigame = MinigameRuntimeManager::Current();
    ShowEffect(minigame && minigame->Controller()->GetBool("Over"));
    CloseUpMenu::Update();
}

void UIMinigamePet::FollowInput() {
    const bool hasInput = InputHelper::IsInputAvailable();
    const Vector2 position = InputHelper::GetInputScreenPosition();
    // The first frame of a touch resets the trail, and later frames only move it. For input on
    // frames 1 to 3, frame 1 resets and frames 2 and 3 update, as hadInput still holds the frame
    // before.
    if (hasInput) hadInput ? UpdateTrail(position) : ResetTrail(position);
    // Else it would go on sparkling where the finger left the screen.
    if (!hasInput) EnableEmission(*swipeEffect, false);
    hadInput = hasInput;
}

void UIMinigamePet::ShowEffect(bool show) {
    for (const auto& effect : {heartEffect, furEffect}) {
        if (effect) EnableEmission(*effect, show);
    }
}

void UIMinigamePet::UpdateTrail(Vector2 screenPosition) {
    trail->GetTransform().SetPosition(
        Kavo::Extensions::RectTransformExtension::ScreenPointToWorldPoint(*GetRectTransform(), screenPosition));
}

void UIMinigamePet::ResetTrail(Vector2 screenPosition) {
    // The swipe is switched off around the jump, so that no sparkles join the place where the last
    // touch ended to the place where this one begins.
    ShowSwipe(false);
    UpdateTrail(screenPosition);
    ShowSwipe(true);
}

void UIMinigamePet::ShowSwipe(bool show) {
    EnableEmission(*swipeEffect, show);
    swipeEffect->GetSceneObject().SetActive(show);
}

void UIMinigamePet::PlayFinishEffect() {
    // Only one instance is remembered, so the earlier one has to go back before its handle is
    // overwritten.
    ReturnFinishEffect();
    finishEffectInstance = SceneObjectPool::Instantiate(finishEffect, GetSceneObject(), InputPoint());
    if (const auto transition = backButton->GetComponent<Kavo::UI::Transition::AbstractTransition>()) {
        transition->TweenOut();
    }
}

void UIMinigamePet::Deactivate(Engine::Callback<> onComplete) {
    // Done before the base class closes the menu, while the effect still hangs under it and passes
    // the parent check in ReturnFinishEffect.
    ReturnFinishEffect();
    CloseUpMenu::Deactivate(std::move(onComplete));
}

// An effect that has gone back by itself may be in use elsewhere by now.
void UIMinigamePet::ReturnFinishEffect() {
    // Emptying the handle first makes a second call harmless: it finds null and returns nothing to
    // the pool twice.
    const auto instance = std::exchange(finishEffectInstance, nullptr);
    if (instance && instance->IsChildOf(GetSceneObject())) SceneObjectPool::ReturnToPool(instance);
}

}  // namespace Nestwell::UI::Menus::MinigamePet
