#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/data_asset.hpp"

namespace Engine {

// One pass through a clip's samples, with the channels interleaved.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    virtual void Seek(int frame) = 0;
    // Gives the number of samples written, which falls short only at the end.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
};

// A mono or stereo sound file. Nothing is decoded before it is heard: a short clip then once, a long one as it plays.
class AudioClip : public DataAsset {
public:
    static void Describe(Type<AudioClip>& type);
    // From the bytes of an Ogg, WAV or FLAC file, named after the file's path in the content. Throws a PlayerError that
    // names the path to say what is wrong with them.
    static Handle<AudioClip> Import(const std::string& path, std::string bytes);

    float Length() const { return static_cast<float>(frames) / static_cast<float>(frequency); }
    // For each channel.
    int Samples() const { return frames; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }

    // The reader may outlive the clip.
    std::unique_ptr<SampleReader> Open();

private:
    std::vector<std::int16_t> DecodeWhole() const;

    std::shared_ptr<const std::string> encoded;
    std::shared_ptr<const std::vector<std::int16_t>> decoded;
    int frames = 0;
    int channels = 1;
    int frequency = 44100;
};

}  // namespace Engine
