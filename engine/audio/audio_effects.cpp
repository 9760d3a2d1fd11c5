/*
 * Works out how filters and reverb zones colour a sound, for AudioSource to put in its mix.
 * Filters are looked up on the object at each call, while zones enter themselves in a shared list
 * as they are enabled and leave it when disabled.
 */
#include "engine/audio/audio_effects.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/math/scalar.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

struct ReverbZones {
    std::vector<Handle<AudioReverbZone>> enabled;
};

}  // namespace

void AudioLowPassFilter::Describe(Type<AudioLowPassFilter>& type) {
    type.Base<Component>().Field("treble", &AudioLowPassFilter::treble);
}

float AudioLowPassFilter::TrebleAt(const Component& neighbour) {
    float share = 1;
    for (const auto& filter : neighbour.GetSceneObject().GetComponents<AudioLowPassFilter>()) {
        // Filters multiply, so two of 0.5 leave 0.25, and none leaves 1.
        if (filter->IsEnabled()) share *= Math::Clamp01(filter->treble);
    }
    return share;
}

void AudioReverbZone::Describe(Type<AudioReverbZone>& type) {
    type.Base<Component>()
        .Field("minDistance", &AudioReverbZone::minDistance)
        .Field("maxDistance", &AudioReverbZone::maxDistance)
        .Field("decayTime", &AudioReverbZone::decayTime);
}

Reverberation AudioReverbZone::AroundListener() {
    const Handle<AudioListener> listener = AudioListener::Current();
    const Vector3 ears = listener ? listener->GetTransform().Position() : Vector3();
    Reverberation strongest;
    for (const Handle<AudioReverbZone>& zone : Service<ReverbZones>().enabled) {
        // Overlapping zones do not add up. On a tie the one enabled first wins, and out of reach
        // of them all the level stays 0.
        if (const float level = zone->LevelAt(ears); level > strongest.level) strongest = {level, zone->decayTime};
    }
    return strongest;
}

float AudioReverbZone::LevelAt(Vector3 position) const {
    const float distance = Distance(position, GetTransform().Position());
    if (distance <= minDistance) return 1;
    // With distances of 10 and 15, a listener at 12 gets 0.6. Getting here with a distance below
    // the maximum means the range is not empty.
    return distance < maxDistance ? Math::InverseLerp(maxDistance, minDistance, distance) : 0;
}

void AudioReverbZone::OnEnable() { Service<ReverbZones>().enabled.emplace_back(this); }
void AudioReverbZone::OnDisable() { std::erase(Service<ReverbZones>().enabled, Handle<AudioReverbZone>(this)); }

}  // namespace Engine
