#pragma once

#include "engine/core/data_asset.hpp"
#include "engine/math/curve.hpp"

namespace Engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };
// When a source's speed is measured: in the physics step for Fixed, else in every frame.
enum class AudioVelocityUpdateMode { Auto, Fixed, Dynamic };
enum class AudioSourceCurveType { CustomRolloff, SpatialBlend, ReverbZoneMix, Spread };

// A volume that several sources share.
class AudioMixerGroup : public DataAsset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    float Gain() const { return mute ? 0 : volume; }

    float volume = 1;
    bool mute = false;
};

// How a sound is placed and routed. The curves run over the distance, from 0 at the listener to 1 at `maxDistance`.
struct AudioSourceSettings {
    // Lists these as fields of a class that derives from this.
    template <class T>
    static void DescribeAsPartOf(Type<T>& type) {
        using Self = AudioSourceSettings;
        type.Field("rolloffMode", &Self::rolloffMode)
            .Field("minDistance", &Self::minDistance)
            .Field("maxDistance", &Self::maxDistance)
            .Field("velocityUpdateMode", &Self::velocityUpdateMode)
            .Field("dopplerLevel", &Self::dopplerLevel)
            .Field("bypassReverbZones", &Self::bypassReverbZones)
            .Field("bypassEffects", &Self::bypassEffects)
            .Field("bypassListenerEffects", &Self::bypassListenerEffects)
            .Field("ignoreListenerPause", &Self::ignoreListenerPause)
            .Field("ignoreListenerVolume", &Self::ignoreListenerVolume)
            .Field("priority", &Self::priority)
            .Field("rolloffCustomCurve", &Self::rolloffCustomCurve)
            .Field("panLevelCustomCurve", &Self::panLevelCustomCurve)
            .Field("spreadCustomCurve", &Self::spreadCustomCurve)
            .Field("reverbZoneMixCustomCurve", &Self::reverbZoneMixCustomCurve)
            .Field("outputAudioMixerGroup", &Self::outputAudioMixerGroup);
    }

    static AnimationCurve Level(float value) { return {{{0, value}}}; }

    // 0 is heard the same everywhere, 1 comes from its place in the world.
    float SpatialBlend() const { return panLevelCustomCurve.Evaluate(0); }
    void SetSpatialBlend(float value) { panLevelCustomCurve = Level(value); }
    // In degrees: 0 is a point, 180 all around, 360 the opposite side.
    float Spread() const { return spreadCustomCurve.Evaluate(0); }
    float ReverbZoneMix() const { return reverbZoneMixCustomCurve.Evaluate(0); }

    void SetCustomCurve(AudioSourceCurveType type, AnimationCurve curve);
    // How much of the sound is left at that distance, in 0..1.
    float Attenuation(float distance) const;

    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    AudioVelocityUpdateMode velocityUpdateMode = AudioVelocityUpdateMode::Auto;
    float dopplerLevel = 1;
    bool bypassReverbZones = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    // When the voices run out, lower numbers are heard first.
    int priority = 128;
    AnimationCurve rolloffCustomCurve{{{0, 1}, {0, 0}}};
    AnimationCurve panLevelCustomCurve = Level(0);
    AnimationCurve spreadCustomCurve = Level(0);
    AnimationCurve reverbZoneMixCustomCurve = Level(1);
    Handle<AudioMixerGroup> outputAudioMixerGroup;
};

}  // namespace Engine
