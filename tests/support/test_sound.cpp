/*
 * Makes tones for tests and measures what the application plays. Tone builds a 16-bit WAV file in
 * memory. A Recording takes one frame's length of sound from the loopback device at each end of
 * frame, and Listen runs frames under one and sums up its mix.
 */
#include "tests/support/test_sound.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/math/scalar.hpp"

namespace Testing {
namespace {

constexpr int Frequency = Engine::AudioDevice::LoopbackFrequency;

void Append(std::string& bytes, int value, int size) {
    // Lowest byte first, as WAV requires: 300 in two bytes is 44, then 1.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string Tone(float seconds, float hertz, int channels) {
    const int frames = Engine::Math::RoundToInt(seconds * Frequency);
    const int frameSize = 2 * channels;
    std::string bytes = "RIFF";
    // The file's size without its first 8 bytes: 36 bytes of header remain before the samples.
    Append(bytes, 36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    // The format chunk in its fixed order: chunk length, PCM, channels, rate, bytes per second,
    // bytes per frame, bits per sample.
    for (const auto& [value, size] : {std::pair(16, 4),
                                      {1, 2},
                                      {channels, 2},
                                      {Frequency, 4},
                                      {Frequency * frameSize, 4},
                                      {frameSize, 2},
                                      {16, 2}}) {
        Append(bytes, value, size);
    }
    bytes += "data";
    Append(bytes, frames * frameSize, 4);
    for (int i = 0; i < frames * channels; ++i) {
        // The integer division gives all channels of a frame the same value: in stereo, samples 6
        // and 7 both belong to frame 3.
        const double turns = double{hertz} * (i / channels) / Frequency;
        Append(bytes, Engine::Math::RoundToInt(8000 * std::sin(2 * std::numbers::pi * turns)), 2);
    }
    return bytes;
}

Recording::Recording(TestApplication& application) : application(application) {
    application.On(Engine::Phase::EndOfFrame).Add(this, &Recording::HandleFrame);
}

void Recording::HandleFrame() {
    const auto more = application.Service<Engine::AudioDevice>().Listen(TestApplication::FrameTime);
    mix.insert(mix.end(), more.begin(), more.end());
}

Heard Listen(TestApplication& application, float seconds) {
    const Recording recording(application);
    application.RunFrames(Engine::Math::RoundToInt(seconds / TestApplication::FrameTime));
    const std::vector<Engine::Vector2>& mix = recording.Mix();

    Heard heard;
    Engine::Vector2 power(0);
    // Starts at 1 because each sample is compared with the one before.
    for (std::size_t i = 1; i < mix.size(); ++i) {
        power += mix[i] * mix[i] / static_cast<float>(mix.size());
        // A tone rises through zero once a cycle: 44 crossings in 0.1 seconds add 10 each, which
        // makes 440.
        if (mix[i - 1].x < 0 && mix[i].x >= 0) heard.hertz += 1 / seconds;
        heard.largestStep = std::max(heard.largestStep, std::abs(mix[i].x - mix[i - 1].x));
    }
    heard.left = std::sqrt(power.x);
    heard.right = std::sqrt(power.y);
    return heard;
}

Heard ListenSettled(TestApplication& application, float seconds) {
    Listen(application, 3 * TestApplication::FrameTime);
    return Listen(application, seconds);
}

}  // namespace Testing
