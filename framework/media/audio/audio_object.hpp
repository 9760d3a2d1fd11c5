#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source_settings.hpp"
#include "framework/foundation/math/min_max.hpp"
#include "framework/media/playback/playlist.hpp"

namespace Kavo::Audio {

using Playback::LoopType;
using Playback::PickType;

enum class CategoryType { Sfx, Music, Custom };

inline constexpr std::string_view SfxCategoryId = "Sfx";
inline constexpr std::string_view MusicCategoryId = "Music";

// One entry of a sound. In content the path of a clip will do for it.
struct AudioObjectClip {
    static void Describe(Engine::Type<AudioObjectClip>& type);

    std::string name;
    Engine::Handle<Engine::AudioClip> clip;
    float volume = 1;
    // The draws from the three random ranges are added, not multiplied.
    General::MinMaxFloat randomVolume;
    float delay = 0;
    General::MinMaxFloat randomDelay;
    float pan = 0;
    float probability = 1;
    float pitch = 1;
    General::MinMaxFloat randomPitch;
    float fadeIn = 0;
    float fadeOut = 0;
};

// A sound as the designers describe it. Its name is its id.
class AudioObject : public Engine::DataAsset, public Engine::AudioSourceSettings {
public:
    static void Describe(Engine::Type<AudioObject>& type);

    float Volume() const { return volume; }
    float Delay() const { return delay; }
    float PlaybackInterval() const { return playbackInterval; }
    // 0 or less is no limit.
    int MaxSimultaneousPlaybacks() const { return maxSimultaneousPlaybacks; }
    bool StopOnSceneLoad() const { return stopOnSceneLoad; }
    PickType PickClipType() const { return pickClipType; }
    LoopType Loop() const { return loopType; }
    // As fractions of the clip's length.
    General::MinMaxFloat RandomStartSample() const { return randomStartSample; }
    const std::vector<AudioObjectClip>& Clips() const { return audioClips; }
    std::string_view Category() const;

private:
    float volume = 1;
    float delay = 0;
    float playbackInterval = 0;
    int maxSimultaneousPlaybacks = 0;
    bool stopOnSceneLoad = true;
    PickType pickClipType = PickType::Disabled;
    LoopType loopType = LoopType::None;
    General::MinMaxFloat randomStartSample;
    std::vector<AudioObjectClip> audioClips;
    CategoryType categoryType = CategoryType::Sfx;
    std::string category = "Custom";
};

}  // namespace Kavo::Audio
