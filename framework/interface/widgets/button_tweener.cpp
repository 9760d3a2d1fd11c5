/*
 * Runs one tween forwards and backwards between a property's rest value and its goal. It is made
 * at the first start and kept for later ones. Fraction 0, or no tween at all, counts as rest, and
 * starting, stopping and disabling act by that state.
 */
#include "framework/interface/widgets/button_tweener.hpp"

#include "engine/core/type.hpp"

namespace Kavo::UI::ButtonTweens {

using Engine::Tween;

void AbstractButtonTweener::Describe(Engine::Type<AbstractButtonTweener>& type) {
    type.Base<CachedComponent>()
        .Field("time", &AbstractButtonTweener::time)
        .Field("delay", &AbstractButtonTweener::delay)
        .Field("easeIn", &AbstractButtonTweener::easeIn)
        .Field("easeOut", &AbstractButtonTweener::easeOut)
        .Field("updateMethod", &AbstractButtonTweener::updateMethod)
        .Message("OnReturnedToPool", &AbstractButtonTweener::OnReturnedToPool);
}

void AbstractButtonTweener::StartTween() {
    Tween& motion = GetTween();
    motion.SetEase(easeIn);
    if (IsAtRest()) {
        motion.Prepare();
        motion.Restart();
    } else {
        // Goes on from the point reached: caught at 0.4 on the way back, it climbs from 0.4 and
        // does not take a half-changed value as the rest value.
        motion.PlayForward();
    }
}

void AbstractButtonTweener::StopTween() {
    // Covers a missing tween, so the lines below may dereference it, and pauses one that was
    // started but is still at 0.
    if (IsAtRest()) return ReturnToRest();
    tween->SetEase(easeOut);
    tween->PlayBackward();
}

void AbstractButtonTweener::OnDisable() {
    if (!IsApplicationShuttingDown()) ReturnToRest();
}

Tween& AbstractButtonTweener::GetTween() {
    if (!tween) {
        const Engine::TweenConfig config{.delay = delay, .updateMode = updateMethod, .keep = true, .paused = true};
        tween = Tween::Start(this, time, config).Add(CreateTweenProperty());
    }
    return *tween;
}

// At rest the property is left alone: the game may have given it a new value.
void AbstractButtonTweener::ReturnToRest() {
    if (!IsAtRest()) tween->GoTo(0);
    if (tween) tween->Pause();
}

}  // namespace Kavo::UI::ButtonTweens
