#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/math/vector.hpp"

namespace Engine {

struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    // The share of the high frequencies that is heard.
    float treble = 1;
    // How much of it rings on, and for how many seconds. All voices ring in one room, so the last time given holds.
    float reverb = 0;
    float decayTime = 0;
    bool isHeld = false;
};

// One clip on its way to the device. It is silent until its first update, and stops when it is dropped.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Update(const VoiceMix& mix) = 0;
    // Lets what the device already has play out after the voice is dropped.
    virtual void LetFinish() = 0;
    // A more important sound has taken its place.
    virtual bool IsLost() const = 0;
};

struct VoiceRequest {
    Handle<AudioClip> clip;
    int startFrame = 0;
    bool loops = false;
    int priority = 128;
};

// Where sound comes out. Reach it as Service<AudioDevice>(). Until it is opened there are no voices, and nothing else
// is different.
class AudioDevice {
public:
    static constexpr int VoiceCount = 32;
    static constexpr int LoopbackFrequency = 44100;

    AudioDevice();
    ~AudioDevice();

    // The system's speakers. False, with one warning, when there are none.
    bool Open();
    // Mixes into memory, and only as much as Listen asks for.
    bool OpenLoopback();
    // The next stretch of the loopback mix, with the left channel in x and the right in y.
    std::vector<Vector2> Listen(float seconds);

    // Null when the device is closed, or all its voices are as important as this.
    std::shared_ptr<Voice> TakeVoice(const VoiceRequest& request);

private:
    class Output;

    std::unique_ptr<Output> output;
};

}  // namespace Engine
