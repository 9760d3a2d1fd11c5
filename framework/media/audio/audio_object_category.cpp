/*
 * Keeps a category's volume and mute switch in the preference store, with a copy in memory that is
 * filled at the first read or write. The keys end in the category's name, so a renamed category
 * starts again from the defaults.
 */
#include "framework/media/audio/audio_object_category.hpp"

#include "engine/core/type.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"

namespace Kavo::Audio {

using Platform::PreferenceStoreManager;

void AudioObjectCategory::Describe(Engine::Type<AudioObjectCategory>& type) {
    type.Field("name", &AudioObjectCategory::name)
        .Field("volume", &AudioObjectCategory::volume)
        .Field("duckingVolume", &AudioObjectCategory::duckingVolume)
        .Field("audioObjects", &AudioObjectCategory::audioObjects);
}

float AudioObjectCategory::Volume() const {
    // An empty optional means not read yet, which keeps a saved volume of 0 apart from none.
    // Without a saved value the volume is 1.
    if (!cachedCategoryVolume) cachedCategoryVolume = PreferenceStoreManager::GetFloat(VolumeKey(), 1.0f);
    return *cachedCategoryVolume;
}

void AudioObjectCategory::SetVolume(float value) {
    cachedCategoryVolume = value;
    PreferenceStoreManager::SetFloat(VolumeKey(), value);
    PreferenceStoreManager::Save();
}

bool AudioObjectCategory::IsMuted() const {
    if (!cachedIsMuted) cachedIsMuted = PreferenceStoreManager::GetBool(IsMutedKey(), false);
    return *cachedIsMuted;
}

void AudioObjectCategory::SetMuted(bool value) {
    cachedIsMuted = value;
    PreferenceStoreManager::SetBool(IsMutedKey(), value);
    PreferenceStoreManager::Save();
}

}  // namespace Kavo::Audio
