#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/singleton/component_singleton.hpp"
#include "framework/media/audio/audio_object_component.hpp"
#include "framework/media/playback/live_players.hpp"

namespace Kavo::Audio {

// The way to all sound: it hands out pooled players and owns the volume categories.
class AudioManager : public Singleton::AutoCreatedComponentSingleton<AudioManager> {
public:
    using Player = Engine::Handle<AudioObjectComponent>;
    using CategoryEvent = Engine::Multicast<const AudioObjectCategory&>;

    static constexpr std::string_view sfxCategoryId = SfxCategoryId;
    static constexpr std::string_view musicCategoryId = MusicCategoryId;

    static void Describe(Engine::Type<AudioManager>& type);

    // None when the sound is missing or at its limit. The player follows `parent`.
    static Player Play(Engine::Handle<AudioObject> audioObject, Engine::Handle<Engine::Transform> parent = {});
    // Of the sounds that the categories list. The answer for an id is kept, even when it is none.
    static Player Play(const std::string& audioObjectId, Engine::Handle<Engine::Transform> parent = {});
    // Plays the sound whose id is the clip's name.
    static Player PlayOneShot(Engine::Handle<Engine::AudioClip> clip);
    static void StopCategory(std::string_view categoryId, bool immediately);
    // Stops all music softly, and plays this if there is one.
    static Player CrossFadeMusic(Engine::Handle<AudioObject> audioObject);

    // An unknown category has volume 0, is not muted, and ignores changes.
    static float GetVolume(std::string_view categoryName, bool final = false);
    static void SetVolume(std::string_view categoryName, float volume);
    static bool GetIsMuted(std::string_view categoryName);
    static void Mute(std::string_view categoryName, bool mute);
    static CategoryEvent& OnVolumeChanged();
    static CategoryEvent& OnMuted();
    // The master volume.
    static float Volume();

    // Music from bare clips, on sources of its own. PlayMusic only chooses the clip; ContinueMusic starts it.
    static Engine::Handle<Engine::AudioClip> CurrentMusic();
    static void PlayMusic(Engine::Handle<Engine::AudioClip> clip);
    static void StopMusic();
    static void PauseMusic();
    static void ContinueMusic();
    static void CrossFadeMusic(Engine::Handle<Engine::AudioClip> clip, float time, Engine::Callback<> onCompleted = {});

    // A bare clip on the shared source. It is counted for `nextPlayback` seconds, or else for its length, and is left
    // out while more than `limit` of it are counted.
    static Engine::Coroutine PlayClipOnce(Engine::Handle<Engine::AudioClip> clip, float volume, int limit,
                                          float nextPlayback);

    // The curves give the category's ducking factor over time.
    void DuckCategory(std::string_view categoryId, float volume);
    void DuckCategory(std::string_view categoryId, const Engine::AnimationCurve& duckingCurve);
    void DuckCategory(std::string_view categoryId, const Engine::AnimationCurve& duckingCurve,
                      const Engine::AnimationCurve& unduckingCurve, float time);

    const std::vector<std::shared_ptr<AudioObjectCategory>>& Categories() const { return categories; }
    std::shared_ptr<AudioObjectCategory> GetCategory(std::string_view categoryName) const;
    // False when it exists already.
    bool AddCategory(std::string_view categoryName);
    Engine::Handle<AudioObject> GetAudioObject(std::string_view audioObjectId) const;

protected:
    void OnAwake() override;

private:
    using Source = Engine::Handle<Engine::AudioSource>;

    std::vector<Player> PlayersOf(std::string_view categoryId) const;
    Engine::Coroutine Duck(std::string categoryId, Engine::AnimationCurve curve);
    Engine::Coroutine DuckAndRestore(std::string categoryId, Engine::AnimationCurve duckingCurve,
                                     Engine::AnimationCurve unduckingCurve, float time);
    Source AddSource(std::string_view categoryId);
    Source TakeMusicSource();
    void FreeMusicSource(Source source);

    float volume = 1;
    bool debug = false;
    std::vector<std::shared_ptr<AudioObjectCategory>> categories;
    Engine::Handle<Engine::SceneObject> defaultTemplate;

    Playback::LivePlayers<AudioObject, AudioObjectComponent> livePlayers;
    std::map<std::string, Engine::Handle<AudioObject>> audioObjectsById;
    std::map<Engine::Handle<Engine::AudioClip>, int> audioClipPlayback;
    Source soundSource;
    // The first is the current one.
    std::vector<Source> musicSources;
    std::vector<Source> freeMusicSources;
};

}  // namespace Kavo::Audio
