#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

// Takes the treble out of the sources on its object or, on the listener's object, out of all that is heard.
class AudioLowPassFilter : public Component {
public:
    static void Describe(Type<AudioLowPassFilter>& type);

    // The share of the treble that the enabled filters beside a source or a listener let through.
    static float TrebleAt(const Component& neighbour);

    // The share that is left of the sound above 5 kHz.
    float treble = 0.25f;
};

// What the listener's surroundings add to a sound.
struct Reverberation {
    // From 0 in the open to 1 in the middle of a zone.
    float level = 0;
    float decayTime = 0;
};

// A place where sounds ring on: fully for a listener within `minDistance`, and not at all beyond `maxDistance`.
class AudioReverbZone : public Component {
public:
    static void Describe(Type<AudioReverbZone>& type);

    // That of the zone which is strongest where the listener is.
    static Reverberation AroundListener();

    float minDistance = 10;
    float maxDistance = 15;
    // Seconds until a sound has died away.
    float decayTime = 1.5f;

    void OnEnable() override;
    void OnDisable() override;

private:
    float LevelAt(Vector3 position) const;
};

}  // namespace Engine
