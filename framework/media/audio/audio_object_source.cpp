/*
 * Borrows a pooled player from AudioManager and ties it to the life of one scene object. Play
 * leaves the player in `currentAudio`, which Pause, Continue and Stop act on and which Forget
 * clears once the player is recycled or destroyed. `wasPlaying` carries the state from OnDisable
 * over to OnEnable.
 */
#include "framework/media/audio/audio_object_source.hpp"

#include "framework/media/audio/audio_manager.hpp"

namespace Kavo::Audio {

void AudioObjectSource::Describe(Engine::Type<AudioObjectSource>& type) {
    type.Base<CachedComponent>()
        .Field("audioObject", &AudioObjectSource::audioObject)
        .Field("playOnAwake", &AudioObjectSource::playOnAwake)
        .Field("threeD", &AudioObjectSource::threeD)
        .Field("useCustomAttributes", &AudioObjectSource::useCustomAttributes)
        .Field("volume", &AudioObjectSource::volume)
        .Message("OnReturnedToPool", &AudioObjectSource::OnReturnedToPool);
    DescribeAsPartOf(type);
}

void AudioObjectSource::Play(Engine::Handle<AudioObject> sound) {
    // The old player is stopped first, so that two sounds of one source do not overlap.
    Stop(true);
    wasPlaying = true;
    const AudioManager::Player player =
        AudioManager::Play(sound ? sound : audioObject, threeD ? &GetTransform() : nullptr);
    // A sound with nothing to play is back in the pool already.
    if (!player || !player->IsRunning()) return;

    currentAudio = player;
    // Comes after AudioManager::Play, because starting a sound sets these values from the sound.
    // Only the AudioSourceSettings part of this object is assigned.
    if (useCustomAttributes) player->SourceSettings() = *this;
    player->OnRecycled.Add(this, &AudioObjectSource::Forget);
    player->OnDestroyed.Add(this, &AudioObjectSource::Forget);
}

// The player of an earlier sound may be recycled after the next has begun.
void AudioObjectSource::Forget(Engine::Handle<AudioObjectComponent> player) {
    if (player == currentAudio) currentAudio = nullptr;
}

void AudioObjectSource::Stop(bool immediately) {
    // The handle is emptied before the player is stopped, so a Forget raised by the stop finds
    // nothing to clear, and a second Stop does nothing.
    if (const auto player = std::exchange(currentAudio, nullptr)) player->Stop(immediately);
}

void AudioObjectSource::Pause() {
    if (currentAudio) currentAudio->Pause();
}

void AudioObjectSource::Continue() {
    if (currentAudio) currentAudio->Continue();
}

void AudioObjectSource::Awake() {
    if (playOnAwake && audioObject) Play(audioObject);
}

void AudioObjectSource::OnEnable() {
    if (wasPlaying) Continue();
}

void AudioObjectSource::OnDisable() {
    if (!currentAudio || IsApplicationShuttingDown()) return;
    // Read before Pause, so that OnEnable resumes only what was playing at this moment.
    wasPlaying = currentAudio->IsPlaying();
    Pause();
}

void AudioObjectSource::OnDestroy() {
    if (!IsApplicationShuttingDown()) Stop(true);
}

}  // namespace Kavo::Audio
