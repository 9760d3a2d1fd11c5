#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_source.hpp"
#include "framework/media/audio/audio_object_category.hpp"
#include "framework/media/playback/pooled_player.hpp"

namespace Engine {
class Tween;
}

namespace Kavo::Audio {

// Plays one sound at a time on its own audio source. The audio manager hands these out.
class AudioObjectComponent : public Playback::AbstractPlayer, public Playback::PlayerEvents<AudioObjectComponent> {
public:
    static void Describe(Engine::Type<AudioObjectComponent>& type);

    // `onCompleted` runs when the sound ends or a frame after it is stopped, but not when another takes its place.
    void Play(Engine::Handle<AudioObject> audioObject, CompletionHandler onCompleted = {});
    // Unless it stops immediately, the entry fades out first. False when it is not running.
    bool Stop(bool immediately, Engine::Callback<> onCompleted = {});
    void Destroy() { Stop(true); }

    // Both are none while it waits in the pool.
    Engine::Handle<AudioObject> CurrentAudioObject() const { return currentAudioObject; }
    const AudioObjectClip* CurrentAudioClip() const;

    // What it follows through the world.
    Engine::Handle<Engine::Transform> Parent() const { return parent; }
    void SetParent(Engine::Handle<Engine::Transform> value) { parent = value; }

    float FinalVolume() const;
    void UpdateVolume();
    void ModifyVolume(float multiplier);
    void FadeIn(float delay);
    void FadeOut(Engine::Callback<> onCompleted);

    // Distances, rolloff, priority, spread, curves and routing. Play takes them from the sound.
    Engine::AudioSourceSettings& SourceSettings() const { return *cachedAudio; }
    void SetCustomCurve(Engine::AudioSourceCurveType type, Engine::AnimationCurve curve);
    float Pitch() const { return cachedAudio->Pitch(); }
    void SetPitch(float value) { cachedAudio->SetPitch(value); }

    void Awake() override;
    void Update() override { Follow(); }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Engine::Coroutine PlayEntry(Playback::Cue cue) override;
    void PauseEntry() override { cachedAudio->Pause(); }
    void ContinueEntry() override { cachedAudio->UnPause(); }
    void OnReturnedToPool() override;

    void StartClip(Playback::Cue cue);
    void HandleCompleted(CompletionHandler onCompleted);
    void FinishStop();
    void Silence();
    float ClipLength() const;
    void Follow();
    Engine::Tween& FadeTo(float level, float seconds, float delay);
    float Fade() const { return fade; }
    void SetFade(float level);
    void HandleMuted(const AudioObjectCategory& category);
    void HandleVolumeChanged(const AudioObjectCategory& category);

    Engine::Handle<AudioObject> currentAudioObject;
    std::optional<int> currentClipIndex;
    Engine::Handle<Engine::Transform> parent;
    Engine::Handle<Engine::AudioSource> cachedAudio;
    std::shared_ptr<const AudioObjectCategory> cachedCategory;
    Engine::Handle<Engine::Tween> fadeTween;
    Engine::Callback<> onStopCompleted;
    float currentRandomVolume = 1;
    float currentVolumeMultiplier = 1;
    // A factor of its own, so that the volume can change in the middle of a fade.
    float fade = 1;
    bool prePausePlaying = false;
    bool registeredAudioManagerEvents = false;
};

}  // namespace Kavo::Audio
