#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source_settings.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class Voice;
struct VoiceMix;

// Plays clips at its object. It keeps time by the unscaled clock, so it behaves the same with or without a device.
// Changes reach the ear together, once in every frame. Disabling it stops it.
class AudioSource : public Component, public AudioSourceSettings {
public:
    static void Describe(Type<AudioSource>& type);

    // Goes on when paused, starts again when playing, and else starts at Time(). Does nothing while disabled.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    // Plays on top of whatever else it plays, and never loops.
    void PlayOneShot(Handle<AudioClip> shot, float volumeScale = 1);
    void Pause();
    void UnPause() { isPaused = false; }
    // Also rewinds.
    void Stop();
    // True while a delayed start is pending, false while paused.
    bool IsPlaying() const { return !isPaused && (main || !oneShots.empty()); }

    Handle<AudioClip> Clip() const { return clip; }
    // Another clip stops the one that plays.
    void SetClip(Handle<AudioClip> value);
    float Time() const;
    void SetTime(float seconds);
    void SetTimeSamples(int samples);

    float Volume() const { return volume; }
    // Kept within 0..1.
    void SetVolume(float value);
    bool IsMuted() const { return mute; }
    void SetMuted(bool value) { mute = value; }
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    // From -1 for left to 1 for right.
    void SetStereoPan(float value) { stereoPan = value; }
    void SetLoop(bool value);
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Playback {
        Handle<AudioClip> clip;
        float volumeScale = 1;
        float delay = 0;
        double seconds = 0;
        std::shared_ptr<Voice> voice;
    };

    void HandleFrame();
    void HandlePhysicsStep();
    void MeasureApproach(float seconds);
    Vector3 OffsetFromListener() const;
    VoiceMix Mix() const;
    void TakeVoice(Playback& playback, bool loops) const;
    // False once it has ended.
    bool Advance(Playback& playback, VoiceMix mix, bool loops) const;

    Handle<AudioClip> clip;
    float volume = 1;
    bool mute = false;
    float pitch = 1;
    float stereoPan = 0;
    bool loop = false;
    bool playOnAwake = true;

    std::optional<Playback> main;
    std::vector<Playback> oneShots;
    float startTime = 0;
    bool isPaused = false;
    std::optional<float> lastDistance;
    float approachSpeed = 0;
};

}  // namespace Engine
