#pragma once

#include "framework/media/audio/audio_object_component.hpp"

namespace Kavo::Audio {

// Plays a sound for its object, and pauses, resumes and stops it with that object.
// Its source settings replace the sound's own when `useCustomAttributes` is set.
class AudioObjectSource : public General::CachedComponent, public Engine::AudioSourceSettings {
public:
    static void Describe(Engine::Type<AudioObjectSource>& type);

    AudioObjectSource() { SetSpatialBlend(1); }

    // Without a sound it plays its own.
    virtual void Play(Engine::Handle<AudioObject> sound = {});
    void Stop(bool immediately);
    void Pause();
    void Continue();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnReturnedToPool() { Stop(true); }
    void Forget(Engine::Handle<AudioObjectComponent> player);

    Engine::Handle<AudioObject> audioObject;
    bool playOnAwake = false;
    bool threeD = false;
    bool useCustomAttributes = false;
    float volume = 1;

    Engine::Handle<AudioObjectComponent> currentAudio;
    bool wasPlaying = false;
};

}  // namespace Kavo::Audio
