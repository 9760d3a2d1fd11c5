/*
 * Plays the entries of an effect through the playback base class, which runs PlayEntry as a
 * coroutine for a cue. An entry puts an instance of its template beneath this object, waits out
 * its delays, then lasts for a fixed time or until its particle system or animation is done. The
 * instance can leave on its own, so whatever touches it asks HasInstance first. ReturnInstance
 * clears the state of one entry and runs before the next entry, before a new effect and on the way
 * back to the pool.
 */
#include "framework/media/effects/effect_component.hpp"

#include "engine/animation/animation.hpp"
#include "engine/particles/particle_system.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"

namespace Kavo::Effects {
namespace {

using Pooling::SceneObjectPool;

// Frame by frame: a job can be neither paused nor killed in the middle of one long wait.
Engine::Coroutine CountDown(float seconds) {
    // Zero or less ends without waiting a frame. With frames of 0.02 s, 0.05 s takes three of
    // them: 0.03, 0.01, then -0.01. The overshoot is dropped.
    while (seconds > 0) {
        co_yield Engine::NextFrame();
        seconds -= Engine::Time::DeltaTime();
    }
}

}  // namespace

void EffectComponent::Describe(Engine::Type<EffectComponent>& type) {
    type.Base<AbstractPlayer>().Message("OnParentBeingDestroyed", &EffectComponent::Destroy);
}

void EffectComponent::Play(Engine::Handle<EffectSettings> effectSettings, CompletionHandler onCompleted) {
    ReturnInstance();
    currentEffectSettings = effectSettings;
    // The cast goes by number, so a value added to one LoopType must be added at the same place in
    // the other.
    const auto loopType = static_cast<Playback::LoopType>(effectSettings->Loop());
    StartPlayback({effectSettings->Effects(), effectSettings->PickEffectType(), loopType, "effect"},
                  [onCompleted, self = Engine::Handle<EffectComponent>(this)] { onCompleted(self); });
}

Engine::Coroutine EffectComponent::PlayEntry(Playback::Cue cue) {
    // Resets `currentEffectIndex` too, so the new index has to be set after it.
    ReturnInstance();
    currentEffectIndex = cue.index;
    // A copy, because the coroutine still reads the entry after it has been suspended.
    const Effect entry = *CurrentEffect();
    currentInstance = SceneObjectPool::Instantiate(entry.objectTemplate, GetSceneObject(), GetTransform().Position(),
                                                   GetTransform().Rotation(), Engine::Vector3(1));
    // The three delays add up: 0.5 for the entry, 1 for the effect and a random 0.2 make 1.7
    // seconds. The instance exists throughout, since it was made before the wait.
    co_yield CountDown(entry.delay + currentEffectSettings->Delay() + entry.randomDelay.RandomRange());

    // The instance may have gone during the wait. Both caches then stay null, and without a
    // timeout the entry ends at once.
    if (HasInstance()) {
        cachedParticleSystem = currentInstance->GetComponent<Engine::ParticleSystem>();
        cachedAnimation = currentInstance->GetComponent<Engine::Animation>();
    }
    if (currentEffectSettings->UseTimeout()) {
        co_yield CountDown(currentEffectSettings->Time());
    } else {
        ContinueEntry();
        while (IsEntryPlaying()) co_yield Engine::NextFrame();
    }
}

const Effect* EffectComponent::CurrentEffect() const {
    // None before the first entry starts and after ReturnInstance. An index outside the list makes
    // `at` throw.
    return currentEffectSettings && currentEffectIndex ? &currentEffectSettings->Effects().at(*currentEffectIndex)
                                                       : nullptr;
}

// An instance may go back to the pool by itself, and is then someone else's to use.
bool EffectComponent::HasInstance() const { return currentInstance && currentInstance->Parent() == &GetSceneObject(); }

bool EffectComponent::IsEntryPlaying() const {
    if (!HasInstance()) return false;
    // A particle system takes precedence, and the animation counts only without one. With neither,
    // the entry is over immediately.
    return cachedParticleSystem ? cachedParticleSystem->IsPlaying() : cachedAnimation && cachedAnimation->IsPlaying();
}

// Serves both to start an entry without a timeout and to resume after a pause.
void EffectComponent::ContinueEntry() {
    if (!HasInstance()) return;
    if (cachedParticleSystem) return cachedParticleSystem->Play();
    if (cachedAnimation) cachedAnimation->Play();
}

void EffectComponent::PauseEntry() {
    if (!HasInstance()) return;
    if (cachedParticleSystem) return cachedParticleSystem->Pause();
    if (cachedAnimation) cachedAnimation->Stop();
}

void EffectComponent::StopEntry() {
    if (!HasInstance()) return;
    if (cachedParticleSystem) return cachedParticleSystem->Stop();
    if (cachedAnimation) cachedAnimation->Stop();
}

bool EffectComponent::Stop() {
    if (!BeginStop()) return false;
    // Listeners hear of the stop while the instance and the settings are still in place. The
    // instance is only stopped here. It stays beneath this object until ReturnInstance runs.
    OnStopped(*this);
    KillPlayback();
    StopEntry();
    return true;
}

// Deactivating the instance stops it and clears its particles.
void EffectComponent::ReturnInstance() {
    // An instance that has moved to another parent is not returned, but the handles to it are
    // dropped all the same.
    if (HasInstance()) SceneObjectPool::ReturnToPool(currentInstance);
    currentInstance = nullptr;
    currentEffectIndex.reset();
    cachedParticleSystem = nullptr;
    cachedAnimation = nullptr;
}

void EffectComponent::OnReturnedToPool() {
    AbandonPlayback();
    // Raised before the fields are cleared, so a listener can still read which effect this player
    // was showing.
    RaiseRecycled(*this);
    ReturnInstance();
    currentEffectSettings = nullptr;
}

void EffectComponent::OnDestroy() {
    // Stopping happens at shutdown as well. Only the OnDestroyed event is held back then.
    Stop();
    if (!IsApplicationShuttingDown()) OnDestroyed(*this);
}

}  // namespace Kavo::Effects
