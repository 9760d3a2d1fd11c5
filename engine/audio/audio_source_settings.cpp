/*
 * Swaps a source's distance curves and works out how loud it is at a distance. SetCustomCurve
 * reaches the curves through a pointer to member, so one assignment serves all of them.
 */
#include "engine/audio/audio_source_settings.hpp"

#include "engine/core/type.hpp"
#include "engine/math/scalar.hpp"

namespace Engine {
namespace {

// Null for a value outside the enumeration, on which SetCustomCurve drops the curve it was given.
AnimationCurve AudioSourceSettings::*CurveOf(AudioSourceCurveType type) {
    switch (type) {
        case AudioSourceCurveType::CustomRolloff: return &AudioSourceSettings::rolloffCustomCurve;
        case AudioSourceCurveType::SpatialBlend: return &AudioSourceSettings::panLevelCustomCurve;
        case AudioSourceCurveType::ReverbZoneMix: return &AudioSourceSettings::reverbZoneMixCustomCurve;
        case AudioSourceCurveType::Spread: return &AudioSourceSettings::spreadCustomCurve;
    }
    return nullptr;
}

}  // namespace

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Base<DataAsset>().Field("volume", &AudioMixerGroup::volume).Field("mute", &AudioMixerGroup::mute);
}

void AudioSourceSettings::SetCustomCurve(AudioSourceCurveType type, AnimationCurve curve) {
    if (const auto member = CurveOf(type)) this->*member = std::move(curve);
}

float AudioSourceSettings::Attenuation(float distance) const {
    if (rolloffMode == AudioRolloffMode::Custom) {
        return Math::Clamp01(rolloffCustomCurve.Evaluate(Math::InverseLerp(0, maxDistance, distance)));
    }
    if (rolloffMode == AudioRolloffMode::Linear) return 1 - Math::InverseLerp(minDistance, maxDistance, distance);
    // Past maxDistance the level holds instead of falling to silence: with 1 and 500, a distance
    // of 1000 still gives 1 / 500 = 0.002.
    distance = std::min(distance, maxDistance);
    return distance <= minDistance ? 1 : Math::Clamp01(minDistance / distance);
}

}  // namespace Engine
