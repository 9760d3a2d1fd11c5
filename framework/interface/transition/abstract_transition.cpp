/*
 * Plays show and hide motions on a single tween per transition, which is created at first use and
 * then kept. A request switches the collider off, sets the ease for its direction and ends in
 * Play, which sets delay, callbacks and direction before it starts the tween. Enabling and
 * disabling the object put the tween at its resting end. The extension functions do the same for
 * lists and containers, and join the completions of a list into one.
 */
#include "framework/interface/transition/abstract_transition.hpp"

#include <algorithm>

#include "engine/core/type.hpp"
#include "engine/physics/collider.hpp"
#include "framework/media/audio/audio_manager.hpp"

namespace Kavo::UI::Transition {

using Engine::Callback;
using Engine::Tween;

// The strings are the names the fields are registered under, and do not follow when a member is
// renamed. `tween` and `collider` are left out: they are runtime state, filled by GetTween and
// Awake.
void AbstractTransition::Describe(Engine::Type<AbstractTransition>& type) {
    type.Base<CachedComponent>()
        .Field("audioObject", &AbstractTransition::audioObject)
        .Field("delay", &AbstractTransition::delay)
        .Field("time", &AbstractTransition::time)
        .Field("easeIn", &AbstractTransition::easeIn)
        .Field("easeOut", &AbstractTransition::easeOut)
        .Field("easeInAnimationCurve", &AbstractTransition::easeInAnimationCurve)
        .Field("easeOutAnimationCurve", &AbstractTransition::easeOutAnimationCurve)
        .Field("disableColliderDuringTween", &AbstractTransition::disableColliderDuringTween)
        .Field("type", &AbstractTransition::type)
        .Field("updateMode", &AbstractTransition::updateMode)
        .Field("invert", &AbstractTransition::invert);
}

// SuspendCollider acts during this call, so the collider is off from the request on, through the
// delay as well.
void AbstractTransition::TweenIn(float delay, Notice onStart, Notice onComplete) {
    TweenInInternal(delay, std::move(onStart), SuspendCollider(std::move(onComplete)));
}

void AbstractTransition::TweenOut(float delay, Notice onStart, Notice onComplete) {
    TweenOutInternal(delay, std::move(onStart), SuspendCollider(std::move(onComplete)));
}

// Pausing comes first, so that a running motion does not carry on from the new point. With
// `invert` off, a transition that tweens in goes to 1 and one that only tweens out goes to 0;
// `invert` swaps the two.
void AbstractTransition::DoReset() {
    GetTween().Pause();
    GoTo(ShouldTweenIn() != invert ? 1 : 0);
}

void AbstractTransition::GoTo(float normalizedTime) { GetTween().GoToFraction(normalizedTime); }

// A negative value, such as StoredDelay, leaves the stored delay alone. With 0.5 stored, -1 keeps
// 0.5, while 0 replaces it and also holds for later requests that ask for the stored delay.
void AbstractTransition::SetDelay(float value) {
    if (value >= 0) delay = value;
    GetTween().SetDelay(delay);
}

void AbstractTransition::Awake() { collider = GetComponent<Engine::Collider>(); }

// An object that tweens in must wait at its hidden end, or it would show in its designed state
// before the motion begins.
void AbstractTransition::OnEnable() {
    if (ShouldTweenIn()) DoReset();
}

void AbstractTransition::OnDisable() {
    // During shutdown nothing is reset, since DoReset could create a tween for an object that is
    // being torn down.
    if (ShouldTweenOut() && !IsApplicationShuttingDown()) DoReset();
}

void AbstractTransition::TweenInInternal(float delay, Notice onStart, Notice onComplete) {
    // Showing plays the hide tween backwards, so the ease is mirrored to make `easeIn` describe
    // the motion as it is seen.
    GetTween().SetEase(GetInvertedEaseType(easeIn));
    GetTween().SetEaseCurve(easeInAnimationCurve);
    Play(!invert, delay, std::move(onStart), std::move(onComplete));
}

void AbstractTransition::TweenOutInternal(float delay, Notice onStart, Notice onComplete) {
    GetTween().SetEase(easeOut);
    GetTween().SetEaseCurve(easeOutAnimationCurve);
    Play(invert, delay, std::move(onStart), std::move(onComplete));
}

void AbstractTransition::Rebase() {
    // Without a tween there is nothing to correct: the one created later starts out from the state
    // the object has then.
    if (tween) tween->Rebase();
}

Engine::TweenConfig AbstractTransition::CreateConfig() const {
    // `paused` keeps the tween still until Play, since GetTween may create it merely for a reset
    // or a delay. `keep` lets it be used again after it has completed.
    return {.delay = delay, .updateMode = updateMode, .keep = true, .paused = true};
}

void AbstractTransition::PlaySound() const {
    if (audioObject) Audio::AudioManager::Play(audioObject);
}

Tween& AbstractTransition::GetTween() {
    // Creation reads the duration and target values, so changes to those fields after the first
    // use do not reach the tween.
    if (!tween) tween = CreateTween();
    return *tween;
}

void AbstractTransition::Play(bool backwards, float delay, Notice onStart, Notice onComplete) {
    SetDelay(delay);
    Tween& motion = GetTween();
    // The sound and the notice wait for the tween's iteration to start; they do not happen at the
    // request.
    motion.OnIterationStart(Engine::Bind(this, [this, onStart] {
        PlaySound();
        onStart(*this);
    }));
    motion.OnComplete(Engine::Bind(this, [this, onComplete] { onComplete(*this); }));
    motion.SetReversed(backwards);
    // Goes to the fraction the tween already has, so nothing jumps, but with the delay honored for
    // this request. A hide interrupted at 0.4 thus waits, then runs from 0.4 back to 0.
    motion.GoToFraction(motion.Fraction(), Tween::Delay::Honor);
    motion.Play();
}

// Switches the collider off, and gives the completion that switches it on again.
AbstractTransition::Notice AbstractTransition::SuspendCollider(Notice onComplete) {
    // Without a collider, or with the switch off, the completion passes through unchanged.
    if (!disableColliderDuringTween || !collider) return onComplete;
    collider->SetEnabled(false);
    // Each request wraps its own completion, so when one replaces another, the later one still
    // switches the collider on. The handle is tested again because the collider may be gone by
    // then, and it is enabled before the caller is told.
    return [collider = collider, onComplete](AbstractTransition& transition) {
        if (collider) collider->SetEnabled(true);
        onComplete(transition);
    };
}

namespace {

using Filter = bool (AbstractTransition::*)() const;
using Request = void (AbstractTransition::*)(float, AbstractTransition::Notice, AbstractTransition::Notice);

// The two member pointers let one loop serve both directions: `takesPart` picks the transitions
// and `request` starts them.
void TweenTogether(const TransitionList& transitions, Filter takesPart, Request request, float delay,
                   const Callback<>& onComplete) {
    // Shared, because the callbacks come after this function has returned.
    const auto running = std::make_shared<int>(0);
    // A transition whose motion is interrupted does not report back, so the count stays above 0
    // and `onComplete` is not called for that round.
    const auto finishOne = [running, onComplete] {
        if (--*running == 0) onComplete();
    };

    // The loop itself counts as one, so that nothing completes before all have started.
    ++*running;
    for (const auto& transition : transitions) {
        if (!transition || !transition->IsEnabled() || !std::invoke(takesPart, *transition)) continue;
        ++*running;
        // With two transitions the count goes from 1 to 3. The loop's own finishOne makes it 2,
        // and the last motion to end makes it 0. With none it goes from 1 to 0 at once.
        std::invoke(request, *transition, delay, nullptr, finishOne);
    }
    finishOne();
}

}  // namespace

namespace AbstractTransitionExtension {

void TweenIn(const TransitionList& transitions, float delay, Callback<> onComplete) {
    TweenTogether(transitions, &AbstractTransition::ShouldTweenIn, &AbstractTransition::TweenIn, delay, onComplete);
}

void TweenOut(const TransitionList& transitions, float delay, Callback<> onComplete) {
    TweenTogether(transitions, &AbstractTransition::ShouldTweenOut, &AbstractTransition::TweenOut, delay, onComplete);
}

void GoTo(const TransitionList& transitions, float normalizedTime) {
    for (const auto& transition : transitions) {
        if (transition) transition->GoTo(normalizedTime);
    }
}

void SetDelay(const TransitionList& transitions, float delay) {
    for (const auto& transition : transitions) {
        if (transition) transition->SetDelay(delay);
    }
}

}  // namespace AbstractTransitionExtension

namespace ITransitionContainerExtension {

void TweenIn(ITransitionContainer& container, Callback<> onComplete) {
    TweenIn(container, StoredDelay, std::move(onComplete));
}

void TweenIn(ITransitionContainer& container, float delay, Callback<> onComplete) {
    AbstractTransitionExtension::TweenIn(container.Transitions(), delay, std::move(onComplete));
}

void TweenOut(ITransitionContainer& container, Callback<> onComplete) {
    TweenOut(container, StoredDelay, std::move(onComplete));
}

void TweenOut(ITransitionContainer& container, float delay, Callback<> onComplete) {
    AbstractTransitionExtension::TweenOut(container.Transitions(), delay, std::move(onComplete));
}

float TweenOutLength(ITransitionContainer& container) {
    // The transitions run side by side, so the longest counts and not the sum: 0.2 delay with 1 of
    // motion, beside 0.5 without delay, gives 1.2. With nothing to play it is 0.
    float longest = 0;
    for (const auto& transition : container.Transitions()) {
        if (transition && transition->IsEnabled() && transition->ShouldTweenOut())
            longest = std::max(longest, transition->Length());
    }
    return longest;
}

void GoTo(ITransitionContainer& container, float normalizedTime) {
    AbstractTransitionExtension::GoTo(container.Transitions(), normalizedTime);
}

void SetDelay(ITransitionContainer& container, float delay) {
    AbstractTransitionExtension::SetDelay(container.Transitions(), delay);
}

}  // namespace ITransitionContainerExtension
}  // namespace Kavo::UI::Transition
