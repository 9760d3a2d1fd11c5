#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/media/audio/audio_object.hpp"

namespace Kavo::Audio {

// A group of sounds with a volume and a mute switch that the player sets.
class AudioObjectCategory {
public:
    static void Describe(Engine::Type<AudioObjectCategory>& type);

    AudioObjectCategory() = default;
    explicit AudioObjectCategory(std::string_view id) : name(id) {}

    const std::string& Name() const { return name; }
    // The sounds that can be played by id.
    const std::vector<Engine::Handle<AudioObject>>& AudioObjects() const { return audioObjects; }

    // The player's choices. Each is read from the preference store once, and saved at every write.
    float Volume() const;
    void SetVolume(float value);
    bool IsMuted() const;
    void SetMuted(bool value);

    float DuckingVolume() const { return duckingVolume; }
    void SetDuckingVolume(float value) { duckingVolume = value; }
    float FinalVolume() const { return Volume() * volume * duckingVolume; }

private:
    std::string VolumeKey() const { return "AudioCategoryVolume" + name; }
    std::string IsMutedKey() const { return "AudioCategoryIsMuted" + name; }

    std::string name;
    float volume = 1;
    float duckingVolume = 1;
    std::vector<Engine::Handle<AudioObject>> audioObjects;

    mutable std::optional<float> cachedCategoryVolume;
    mutable std::optional<bool> cachedIsMuted;
};

}  // namespace Kavo::Audio
