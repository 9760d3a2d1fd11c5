/*
 * Imports sound files as clips and opens readers that deliver their 16-bit samples. Import checks
 * the file's mark, its header and the limits of the game before it creates an asset, then keeps
 * the encoded bytes. Open gives a long clip a Decoder that decodes as it is read, and a short one
 * a MemoryReader over samples that are decoded once and shared. Each reader has its own position
 * and shares ownership of its data, so several can play one clip and may outlive it.
 */
#include "engine/audio/audio_clip.hpp"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/notices.hpp"
#include "engine/core/type.hpp"

namespace Engine {
namespace {

constexpr float LongestDecodedClip = 5;
// The rates of sound devices, from a telephone's to a studio's. A file that claims another holds nothing to be heard as
// it was meant, and its length in seconds would be a guess.
constexpr int LowestFrequency = 8'000;
constexpr int HighestFrequency = 192'000;

// Lets libsndfile read from memory through callbacks that receive `this`. The object must
// therefore keep its address, which is why it cannot be copied.
class Decoder final : public SampleReader {
public:
    explicit Decoder(std::shared_ptr<const std::string> encoded) : bytes(std::move(encoded)) {
        // Opening already calls back into this object, so `bytes` and `cursor` have to be set by
        // then. No write callback is needed for SFM_READ.
        SF_VIRTUAL_IO io{.get_filelen = &Size, .seek = &SeekBytes, .read = &ReadBytes, .write = nullptr, .tell = &Tell};
        file = sf_open_virtual(&io, SFM_READ, &info, this);
        // The destructor does not run after a throw here, so sf_close never gets a null file.
        if (!file) throw std::runtime_error(fmt::format("this is no sound file: {}", sf_strerror(nullptr)));
        // Floating-point samples beyond full scale are held at the limit when they become 16-bit;
        // without this they could wrap round into loud noise.
        sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    }
    Decoder(const Decoder&) = delete;
    ~Decoder() override { sf_close(file); }

    const SF_INFO& Info() const { return info; }

    void Seek(int frame) override { sf_seek(file, frame, SEEK_SET); }
    // Counts single samples, not frames, and libsndfile wants a multiple of the channel count.
    // Fewer than asked means the end or an error.
    std::size_t Read(std::span<std::int16_t> samples) override {
        return static_cast<std::size_t>(sf_read_short(file, samples.data(), std::ssize(samples)));
    }

private:
    static Decoder& Self(void* self) { return *static_cast<Decoder*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(*Self(self).bytes); }
    static sf_count_t Tell(void* self) { return Self(self).cursor; }

    static sf_count_t SeekBytes(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // The cursor stays within 0 and the size, which ReadBytes relies on. For 100 bytes,
        // SEEK_END with -10 gives 90 and with +5 gives 100.
        return Self(self).cursor = std::clamp<sf_count_t>(origin + offset, 0, Size(self));
    }

    static sf_count_t ReadBytes(void* to, sf_count_t count, void* self) {
        // Limited to the bytes that are left, so at the end this returns 0.
        count = std::clamp<sf_count_t>(count, 0, Size(self) - Tell(self));
        std::memcpy(to, Self(self).bytes->data() + Tell(self), static_cast<std::size_t>(count));
        Self(self).cursor += count;
        return count;
    }

    std::shared_ptr<const std::string> bytes;
    sf_count_t cursor = 0;
    SF_INFO info{};
    SNDFILE* file;
};

class MemoryReader final : public SampleReader {
public:
    MemoryReader(std::shared_ptr<const std::vector<std::int16_t>> decoded, int channels)
        : decoded(std::move(decoded)), channels(channels) {}

    // Frame 100 of a stereo clip starts at sample 200. A frame past the end stops at the size, so
    // the subtraction in Read cannot wrap and Read returns 0.
    void Seek(int frame) override { cursor = std::min(static_cast<std::size_t>(frame * channels), decoded->size()); }
    std::size_t Read(std::span<std::int16_t> samples) override {
        const std::size_t count = std::min(samples.size(), decoded->size() - cursor);
        std::copy_n(decoded->data() + cursor, count, samples.data());
        cursor += count;
        return count;
    }

private:
    std::shared_ptr<const std::vector<std::int16_t>> decoded;
    int channels;
    std::size_t cursor = 0;
};

// Puts the reason into a sentence in each language and adds the full stop, so reasons are written
// without one.
PlayerError SoundRefusal(std::string_view path, const PlayerWords& why) {
    return PlayerError({fmt::format("The sound \"{}\" cannot be played: {}.", path, why.english),
                        fmt::format("Der Ton „{}“ kann nicht abgespielt werden: {}.", path, why.german)});
}

std::optional<PlayerWords> WhatIsWrong(const SF_INFO& info) {
    if (info.channels > 2) {
        return PlayerWords{fmt::format("it has {} channels, where the game plays one or two", info.channels),
                           fmt::format("Er hat {} Kanäle, das Spiel spielt einen oder zwei", info.channels)};
    }
    if (info.samplerate < LowestFrequency || info.samplerate > HighestFrequency) {
        return PlayerWords{fmt::format("it claims {} samples a second, where a speaker plays {} to {}", info.samplerate,
                                       LowestFrequency, HighestFrequency),
                           fmt::format("Er gibt {} Abtastwerte pro Sekunde an, ein Lautsprecher spielt {} bis {}",
                                       info.samplerate, LowestFrequency, HighestFrequency)};
    }
    // libsndfile counts frames in 64 bits and the clip in an int; Import's cast depends on this
    // limit.
    if (info.frames > std::numeric_limits<int>::max()) {
        return PlayerWords{"it claims to last longer than the game can play",
                           "Er gibt an, länger zu dauern, als das Spiel spielen kann"};
    }
    return std::nullopt;
}

// The decoder reads many more kinds of file, each with a parser of its own, so the others never reach it.
bool IsOggWavOrFlac(std::string_view bytes) {
    constexpr std::size_t WaveMark = 8;
    // A RIFF file names its content at byte 8, after the mark and a four-byte size, and other
    // formats use RIFF too. The min is needed because substr throws when it starts past the end: a
    // file of 6 bytes gives an empty rest and is refused.
    return bytes.starts_with("OggS") || bytes.starts_with("fLaC") ||
           (bytes.starts_with("RIFF") && bytes.substr(std::min(WaveMark, bytes.size())).starts_with("WAVE"));
}

SF_INFO InfoOrRefuse(std::shared_ptr<const std::string> encoded, std::string_view path) {
    const PlayerWords unreadable{"the file is not an Ogg, WAV or FLAC sound that the game can read",
                                 "Die Datei ist kein Ogg-, WAV- oder FLAC-Ton, den das Spiel lesen kann"};
    if (!IsOggWavOrFlac(*encoded)) throw SoundRefusal(path, unreadable);
    try {
        // This decoder exists just to read the header, and the info is copied out before it goes.
        // Its runtime_error is turned into words for the player.
        return Decoder(std::move(encoded)).Info();
    } catch (const std::runtime_error&) {
        throw SoundRefusal(path, unreadable);
    }
}

}  // namespace

// The header's length is only a promise, so the samples grow with what the file really holds, up to that promise:
// at most a short clip's length at the highest rate.
std::vector<std::int16_t> AudioClip::DecodeWhole() const {
    constexpr std::size_t Block = 16384;
    std::vector<std::int16_t> samples;
    if (!encoded) return samples;
    Decoder decoder(encoded);
    // Widened before multiplying, so the product does not overflow an int.
    const std::size_t promised = static_cast<std::size_t>(frames) * channels;
    while (samples.size() < promised) {
        // A promise of 40,000 samples is read as 16,384, 16,384 and 7,232. Each block is cut back
        // to what arrived, and a short one ends the loop, so a header that promises too much costs
        // at most one block of extra room.
        const std::size_t start = samples.size(), wanted = std::min(Block, promised - start);
        samples.resize(start + wanted);
        const std::size_t read = decoder.Read(std::span(samples).subspan(start));
        samples.resize(start + read);
        if (read < wanted) break;
    }
    // The samples are kept for later readers, so spare capacity from growing is given back.
    samples.shrink_to_fit();
    return samples;
}

void AudioClip::Describe(Type<AudioClip>& type) { type.Base<DataAsset>(); }

Handle<AudioClip> AudioClip::Import(const std::string& path, std::string bytes) {
    const auto encoded = std::make_shared<const std::string>(std::move(bytes));
    const SF_INFO info = InfoOrRefuse(encoded, path);
    // Refusals come before CreateAsset, so a bad file leaves no half-filled clip behind.
    if (const std::optional<PlayerWords> why = WhatIsWrong(info)) throw SoundRefusal(path, *why);

    const Handle<AudioClip> clip = CreateAsset<AudioClip>();
    clip->SetName(std::filesystem::path(path).stem());
    clip->encoded = encoded;
    clip->frames = static_cast<int>(info.frames);
    clip->channels = info.channels;
    clip->frequency = info.samplerate;
    return clip;
}

std::unique_ptr<SampleReader> AudioClip::Open() {
    // A clip of exactly the limit is still decoded whole. The first Open of a short clip does that
    // work and later ones reuse the result.
    if (Length() > LongestDecodedClip) return std::make_unique<Decoder>(encoded);
    if (!decoded) decoded = std::make_shared<const std::vector<std::int16_t>>(DecodeWhole());
    return std::make_unique<MemoryReader>(decoded, channels);
}

}  // namespace Engine
