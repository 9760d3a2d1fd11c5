/*
 * Plays one sound at a time on its own audio source and is used again through the pool. Play
 * clears what the last sound left, looks up the category and starts the playlist; StartClip then
 * sets up the source for each cue. Changes of volume, fade and category meet in UpdateVolume. A
 * sound ends through HandleCompleted or Stop, and OnReturnedToPool drops what is left of it.
 */
#include "framework/media/audio/audio_object_component.hpp"

#include "engine/tween/tween.hpp"
#include "framework/media/audio/audio_manager.hpp"

namespace Kavo::Audio {

void AudioObjectComponent::Describe(Engine::Type<AudioObjectComponent>& type) { type.Base<AbstractPlayer>(); }

void AudioObjectComponent::Awake() {
    if (!cachedAudio) cachedAudio = GetSceneObject().GetOrAddComponent<Engine::AudioSource>();
    // A second wake must not subscribe again, or each event would be handled twice.
    if (std::exchange(registeredAudioManagerEvents, true)) return;
    AudioManager::OnMuted().Add(this, &AudioObjectComponent::HandleMuted);
    AudioManager::OnVolumeChanged().Add(this, &AudioObjectComponent::HandleVolumeChanged);
}

void AudioObjectComponent::Play(Engine::Handle<AudioObject> audioObject, CompletionHandler onCompleted) {
    Silence();
    currentAudioObject = audioObject;
    // An index left from the last sound could point past the end of this one's clips.
    currentClipIndex.reset();
    currentVolumeMultiplier = 1;
    prePausePlaying = false;
    cachedCategory = AudioManager::Instance()->GetCategory(audioObject->Category());
    cachedAudio->SetEnabled(true);
    cachedAudio->SetMuted(cachedCategory && cachedCategory->IsMuted());
    SourceSettings() = *audioObject;
    Follow();

    StartPlayback({audioObject->Clips(), audioObject->PickClipType(), audioObject->Loop(), "audio clip"},
                  Engine::Bind(this, &AudioObjectComponent::HandleCompleted, std::move(onCompleted)));
}

Engine::Coroutine AudioObjectComponent::PlayEntry(Playback::Cue cue) {
    StartClip(cue);
    while (cachedAudio->IsPlaying()) co_yield Engine::NextFrame();
}

void AudioObjectComponent::StartClip(Playback::Cue cue) {
    currentClipIndex = cue.index;
    const AudioObjectClip& entry = *CurrentAudioClip();
    Engine::AudioSource& source = *cachedAudio;
    source.Stop();
    source.SetClip(entry.clip);
    source.SetPitch(entry.pitch + entry.randomPitch.RandomRange());
    source.SetStereoPan(entry.pan);
    source.SetLoop(cue.loops);
    currentRandomVolume = entry.randomVolume.RandomRange();
    // A fade still running carries its level into the next entry, so a new clip does not undo a
    // fade-out. The random volume is drawn first because SetFade applies it.
    SetFade(fadeTween ? fade : 1);
    // ClipLength reads the source's clip, so this follows SetClip. A clip of 10 seconds and a
    // range of 0.2 to 0.5 start between seconds 2 and 5.
    if (cue.opens) source.SetTime(ClipLength() * currentAudioObject->RandomStartSample().RandomRange());

    const float delay = entry.delay + currentAudioObject->Delay() + entry.randomDelay.RandomRange();
    source.PlayDelayed(delay);
    // Given the same delay, the fade begins when the clip does and not during the silence before
    // it.
    if (cue.opens) FadeIn(delay);
}

// An entry may end before its fade-out does, and that finishes the stop too.
void AudioObjectComponent::HandleCompleted(CompletionHandler onCompleted) {
    // Taken out first because Silence clears it. The local copy also outlasts onCompleted, which
    // may send this player back to the pool.
    const Engine::Callback<> onStopped = std::exchange(onStopCompleted, {});
    Silence();
    onCompleted(*this);
    onStopped();
}

bool AudioObjectComponent::Stop(bool immediately, Engine::Callback<> onCompleted) {
    if (!BeginStop()) return false;
    OnStopped(*this);
    // Set before FinishStop can run: an immediate stop, or an entry without a fade-out, calls it
    // before Stop returns.
    onStopCompleted = std::move(onCompleted);
    immediately ? FinishStop() : FadeOut(Engine::Bind(this, &AudioObjectComponent::FinishStop));
    return true;
}

void AudioObjectComponent::FinishStop() {
    const Engine::Callback<> onStopped = std::exchange(onStopCompleted, {});
    Silence();
    KillPlayback();
    onStopped();
}

void AudioObjectComponent::Silence() {
    cachedAudio->Stop();
    Engine::Tween::KillAll(cachedAudio);
    onStopCompleted = {};
}

const AudioObjectClip* AudioObjectComponent::CurrentAudioClip() const {
    return currentAudioObject && currentClipIndex ? &currentAudioObject->Clips().at(*currentClipIndex) : nullptr;
}

float AudioObjectComponent::ClipLength() const { return cachedAudio->Clip() ? cachedAudio->Clip()->Length() : 0; }

float AudioObjectComponent::FinalVolume() const {
    const AudioObjectClip* entry = CurrentAudioClip();
    if (!entry) return 1;
    const float categoryVolume = cachedCategory ? cachedCategory->FinalVolume() : 1;
    return currentAudioObject->Volume() * entry->volume * categoryVolume * AudioManager::Volume();
}

void AudioObjectComponent::UpdateVolume() {
    // The clamp comes before the fade: 0.9 plus a draw of 0.3 is held at 1, and a fade of 0.5 then
    // gives 0.5, not 0.6.
    if (!cachedAudio) return;
    cachedAudio->SetVolume(Engine::Math::Clamp01((FinalVolume() + currentRandomVolume) * currentVolumeMultiplier) *
                           fade);
}

void AudioObjectComponent::ModifyVolume(float multiplier) {
    currentVolumeMultiplier = multiplier;
    UpdateVolume();
}

void AudioObjectComponent::FadeIn(float delay) {
    const AudioObjectClip* entry = CurrentAudioClip();
    if (!entry || entry->fadeIn <= 0) return;
    SetFade(0);
    FadeTo(1, entry->fadeIn, delay);
}

void AudioObjectComponent::FadeOut(Engine::Callback<> onCompleted) {
    const AudioObjectClip* entry = CurrentAudioClip();
    if (!entry || entry->fadeOut <= 0) return onCompleted();
    FadeTo(0, entry->fadeOut, 0).OnComplete(std::move(onCompleted));
}

Engine::Tween& AudioObjectComponent::FadeTo(float level, float seconds, float delay) {
    // The tween is started on the source although it moves this player's fade, so that KillAll in
    // Silence ends it too. A fade of 5 seconds on a clip of 2 is cut to 2.
    Engine::Tween::KillAll(cachedAudio);
    fadeTween = Engine::Tween::Start(cachedAudio, std::min(ClipLength(), seconds), {.delay = std::max(delay, 0.0f)});
    return fadeTween->Add(
        Engine::Tweened::Property(this, &AudioObjectComponent::Fade, &AudioObjectComponent::SetFade, level));
}

void AudioObjectComponent::SetFade(float level) {
    fade = level;
    UpdateVolume();
}

void AudioObjectComponent::SetCustomCurve(Engine::AudioSourceCurveType type, Engine::AnimationCurve curve) {
    SourceSettings().SetCustomCurve(type, std::move(curve));
}

void AudioObjectComponent::Follow() {
    if (!parent) return;
    GetTransform().SetPosition(parent->Position());
    GetTransform().SetRotation(parent->Rotation());
}

void AudioObjectComponent::HandleMuted(const AudioObjectCategory& category) {
    // The events reach all players, so each compares addresses to find its own category. A player
    // in the pool has none and ignores them.
    if (&category == cachedCategory.get()) cachedAudio->SetMuted(category.IsMuted());
}

void AudioObjectComponent::HandleVolumeChanged(const AudioObjectCategory& category) {
    if (&category == cachedCategory.get()) UpdateVolume();
}

void AudioObjectComponent::OnApplicationPause(bool paused) {
    if (paused) {
        // Remembers only a pause made here, so a player that was already paused stays so when the
        // application returns.
        prePausePlaying = IsPlaying() && Pause();
    } else if (std::exchange(prePausePlaying, false)) {
        Continue();
    }
}

void AudioObjectComponent::OnReturnedToPool() {
    AbandonPlayback();
    parent = nullptr;
    // Raised while the current sound is still set, so handlers can read it; the fields are cleared
    // afterwards.
    RaiseRecycled(*this);
    Silence();
    cachedAudio->SetClip(nullptr);
    cachedCategory = nullptr;
    currentClipIndex.reset();
    currentAudioObject = nullptr;
    currentVolumeMultiplier = 1;
    prePausePlaying = false;
}

void AudioObjectComponent::OnDestroy() {
    if (!IsApplicationShuttingDown()) OnDestroyed(*this);
}

}  // namespace Kavo::Audio
