/*
 * Streams clips into a fixed set of OpenAL sources, each with buffers of its own. TakeVoice picks
 * a channel and builds a StreamingVoice on it; from then on the caller's updates do the work,
 * setting the mix, topping up the queue with decoded samples and starting the source if it is not
 * playing. Channel and voice point at each other without owning, and Leave cuts both ends, so a
 * voice may outlive its channel and its device. The OpenAL calls need the context that Output
 * makes current.
 */
#include "engine/audio/audio_device.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/math/scalar.hpp"

namespace Engine {
namespace {

// About three quarters of a second ahead, which carries a voice through a scene load.
constexpr int BuffersPerChannel = 8;
// Eight of these are 32768 frames, or 0.74 s at 44100 Hz and normal pitch. At pitch 2 they last
// half as long, so updates must come sooner.
constexpr int FramesPerBuffer = 4096;

class StreamingVoice;

// What all channels share. The room costs mixing time, so it is only built once something rings in it.
class EffectRack {
public:
    EffectRack() {
        alGenFilters(1, &filter);
        alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }

    EffectRack(const EffectRack&) = delete;

    // Runs after the sources are gone, as a slot that a source still sends to cannot be deleted.
    // With no room there is no reverb either, since Room makes both together.
    ~EffectRack() {
        alDeleteFilters(1, &filter);
        if (!room) return;
        alDeleteAuxiliaryEffectSlots(1, &room);
        alDeleteEffects(1, &reverb);
    }

    // A source copies a filter's settings, so one filter serves them all.
    void Route(ALuint source, const VoiceMix& mix) {
        // The direct path keeps a gain of 1 because the voice's gain is already on the source. On
        // the send, the filter's gain is what sets the amount of reverb.
        alSourcei(source, AL_DIRECT_FILTER, mix.treble < 1 ? Filter(1, mix.treble) : AL_FILTER_NULL);
        if (mix.reverb > 0) {
            alSource3i(source, AL_AUXILIARY_SEND_FILTER, Room(mix.decayTime), 0, Filter(mix.reverb, mix.treble));
        } else if (room) {
            // A channel keeps its send from one voice to the next, so it has to be cut here.
            // Before the room exists no source can have one.
            alSource3i(source, AL_AUXILIARY_SEND_FILTER, AL_EFFECTSLOT_NULL, 0, AL_FILTER_NULL);
        }
    }

private:
    ALint Filter(float gain, float treble) const {
        alFilterf(filter, AL_LOWPASS_GAIN, gain);
        alFilterf(filter, AL_LOWPASS_GAINHF, treble);
        return static_cast<ALint>(filter);
    }

    ALint Room(float seconds) {
        if (!room) {
            alGenAuxiliaryEffectSlots(1, &room);
            alGenEffects(1, &reverb);
            alEffecti(reverb, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        }
        seconds = Math::Clamp(seconds, AL_REVERB_MIN_DECAY_TIME, AL_REVERB_MAX_DECAY_TIME);
        // A slot copies the effect when it is attached, so a new time is only heard after
        // attaching it again. The field starts at 0, below the smallest time allowed, which makes
        // the first call load the effect.
        if (std::exchange(decayTime, seconds) != seconds) {
            alEffectf(reverb, AL_REVERB_DECAY_TIME, seconds);
            alAuxiliaryEffectSloti(room, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(reverb));
        }
        return static_cast<ALint>(room);
    }

    ALuint filter = 0;
    ALuint reverb = 0;
    ALuint room = 0;
    float decayTime = 0;
};

// One of the device's sources, with the buffers that feed it.
struct Channel {
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    bool IsSounding() const { return Get(AL_SOURCE_STATE) == AL_PLAYING; }

    // Stopping comes first, since the queue of a playing source cannot be dropped. Afterwards all
    // the channel's buffers are free to be filled again.
    void Clear() const {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, AL_NONE);
    }

    ALuint source = 0;
    std::array<ALuint, BuffersPerChannel> buffers{};
    EffectRack* effects = nullptr;
    // Null when the channel is free or only plays out what a departed voice has queued.
    StreamingVoice* voice = nullptr;
};

class StreamingVoice final : public Voice {
public:
    // The clip is opened and sought before the channel is touched, so a failure there leaves the
    // old voice playing. That voice must leave before this one is entered, or its Leave would wipe
    // the new link.
    StreamingVoice(Channel& taken, const VoiceRequest& request)
        : reader(request.clip->Open()),
          idleBuffers(taken.buffers.begin(), taken.buffers.end()),
          channels(request.clip->Channels()),
          frequency(request.clip->Frequency()),
          priority(request.priority),
          loops(request.loops) {
        if (request.startFrame > 0) reader->Seek(request.startFrame);
        if (taken.voice) taken.voice->Leave();
        taken.Clear();
        taken.voice = this;
        channel = &taken;
    }

    ~StreamingVoice() override {
        // After LetFinish or a loss there is no channel here any more, so the sound that is now on
        // it goes on.
        if (channel) channel->Clear();
        Leave();
    }

    int Priority() const { return priority; }
    bool IsLost() const override { return !channel; }
    void LetFinish() override { Leave(); }

    void Leave() {
        if (channel) std::exchange(channel, nullptr)->voice = nullptr;
    }

    void Update(const VoiceMix& mix) override {
        if (!channel) return;
        // Pausing keeps the queue and the position. A voice that has not started yet stays silent,
        // as there is nothing to pause.
        if (mix.isHeld) return alSourcePause(channel->source);
        alSourcef(channel->source, AL_GAIN, mix.gain);
        alSourcef(channel->source, AL_PITCH, mix.pitch);
        Pan(mix.pan);
        channel->effects->Route(channel->source, mix);
        // The state is read first: a source that runs dry after the refill must not play its old buffers again.
        const bool wasSounding = channel->IsSounding();
        Refill();
        // This also resumes a held source where it stopped. With an empty queue the clip is over,
        // and nothing is started.
        if (!wasSounding && channel->Get(AL_BUFFERS_QUEUED) > 0) alSourcePlay(channel->source);
    }

private:
    void Pan(float pan) const {
        constexpr float SpeakerAngle = 30 * Math::DegToRad;
        if (channels == 1) {
            // The listener stays at the origin and looks along negative z, so the source moves on
            // an arc in front of it: a pan of 1 puts it at 30 degrees, with x at 0.5.
            const float angle = pan * SpeakerAngle;
            return alSource3f(channel->source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        }
        // Left angle first, counted anticlockwise. Panning moves only the far channel towards the
        // near one: 0 gives 30 and -30 degrees, 0.5 gives 0 and -30, and 1 puts both at -30.
        const ALfloat angles[] = {SpeakerAngle * (1 - 2 * std::max(pan, 0.0f)),
                                  -SpeakerAngle * (1 + 2 * std::min(pan, 0.0f))};
        alSourcefv(channel->source, AL_STEREO_ANGLES, angles);
    }

    // Takes back what has been played, then fills idle buffers until none is left or the clip
    // ends. A buffer leaves the idle list only once it is queued, so none gets lost at the end.
    void Refill() {
        for (ALint played = channel->Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(channel->source, 1, &idleBuffers.emplace_back());
        }
        while (!idleBuffers.empty() && Queue(idleBuffers.back())) idleBuffers.pop_back();
    }

    // False at the end of the clip.
    bool Queue(ALuint buffer) {
        // Large enough for stereo; a mono clip uses the first half. It can live on the stack
        // because alBufferData copies the samples.
        std::array<std::int16_t, 2 * FramesPerBuffer> storage;
        const std::size_t count = Read(std::span(storage).first(FramesPerBuffer * channels));
        if (count == 0) return false;
        const ALenum format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        // The size is in bytes and follows what was read, so the last buffer of a clip may be
        // short. A full stereo one has 8192 samples, or 16384 bytes.
        alBufferData(buffer, format, storage.data(), static_cast<ALsizei>(count * sizeof storage[0]), frequency);
        alSourceQueueBuffers(channel->source, 1, &buffer);
        return true;
    }

    std::size_t Read(std::span<std::int16_t> samples) {
        std::size_t count = reader->Read(samples);
        // Wrapping inside the buffer lets a loop run on without a gap. A mono clip of 1000 frames
        // goes into one buffer four times, plus 96 frames. An empty clip yields nothing even from
        // its start, and the break keeps that from looping forever.
        while (loops && count < samples.size()) {
            reader->Seek(0);
            const std::size_t more = reader->Read(samples.subspan(count));
            if (more == 0) break;
            count += more;
        }
        return count;
    }

    Channel* channel = nullptr;
    std::unique_ptr<SampleReader> reader;
    // Names of the channel's buffers that are not queued now. The channel owns them, so they are
    // not deleted with the voice.
    std::vector<ALuint> idleBuffers;
    int channels;
    int frequency;
    int priority;
    bool loops;
};

// The sound libraries print a screenful of their own when they find no device.
ALCdevice* OpenSpeakersQuietly() {
    // The copy is what lets the second dup2 put the error stream back. The switch holds for the
    // whole process, so it spans just the one call.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

class AudioDevice::Output {
public:
    // Takes over the device. Null when there is none or it cannot mix.
    static std::unique_ptr<Output> Start(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        if (ALCcontext* context = alcCreateContext(device, attributes))
            return std::make_unique<Output>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    // Distance and motion are already in each voice's mix, so the sources only pan.
    Output(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        // This precedes all other OpenAL calls, and the effects are optional so that they can be
        // built after it.
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
        effects.emplace();
        for (Channel& channel : channels) {
            channel.effects = &*effects;
            alGenSources(1, &channel.source);
            alGenBuffers(BuffersPerChannel, channel.buffers.data());
        }
    }

    Output(const Output&) = delete;

    ~Output() {
        for (Channel& channel : channels) {
            // Callers may still hold their voices. Once these have left they report themselves
            // lost and no longer touch the source.
            if (channel.voice) channel.voice->Leave();
            // Sources go before buffers, because a buffer that is still queued cannot be deleted,
            // and before the effects and the context.
            alDeleteSources(1, &channel.source);
            alDeleteBuffers(BuffersPerChannel, channel.buffers.data());
        }
        effects.reset();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    // A silent channel, else one that is only playing out, else the least important one if that matters less.
    Channel* FindChannel(int priority) {
        // Pairs compare by their first number, then by priority, where a higher value matters
        // less. Among voices of 10, 128 and 200 the last is picked: a request of 128 replaces it,
        // and one of 200 gets nothing.
        const auto dispensability = [](const Channel& channel) {
            return channel.voice ? std::pair(0, channel.voice->Priority()) : std::pair(channel.IsSounding() ? 1 : 2, 0);
        };
        Channel& best = *std::ranges::max_element(channels, {}, dispensability);
        return !best.voice || best.voice->Priority() > priority ? &best : nullptr;
    }

    ALCdevice* device;

private:
    ALCcontext* context;
    std::optional<EffectRack> effects;
    std::array<Channel, VoiceCount> channels;
};

AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

bool AudioDevice::Open() {
    // The old device is closed before the new one is opened. Voices on it become lost, and their
    // owners can ask for new ones.
    output.reset();
    output = Output::Start(OpenSpeakersQuietly(), nullptr);
    if (!output) Log::Warning("There is no sound device, so the game will be silent.");
    return output != nullptr;
}

bool AudioDevice::OpenLoopback() {
    // A list of pairs that ends with 0. Two floats for each frame match the Vector2 that Listen
    // hands over as memory.
    constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LoopbackFrequency,
                                 0};
    output.reset();
    output = Output::Start(alcLoopbackOpenDeviceSOFT(nullptr), Format);
    return output != nullptr;
}

std::vector<Vector2> AudioDevice::Listen(float seconds) {
    // Half a second gives 22050 frames, and a negative time none. Each call moves the mix on by
    // that much.
    const int count = std::max(Math::RoundToInt(seconds * LoopbackFrequency), 0);
    std::vector<Vector2> frames(static_cast<std::size_t>(count));
    if (output) alcRenderSamplesSOFT(output->device, frames.data(), count);
    return frames;
}

std::shared_ptr<Voice> AudioDevice::TakeVoice(const VoiceRequest& request) {
    Channel* channel = output ? output->FindChannel(request.priority) : nullptr;
    // FindChannel only chooses; it is the voice's constructor that turns out the previous holder.
    return channel ? std::make_shared<StreamingVoice>(*channel, request) : nullptr;
}

}  // namespace Engine
