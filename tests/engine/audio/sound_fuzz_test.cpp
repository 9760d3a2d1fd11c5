#include "engine/audio/audio_clip.hpp"
#include "engine/core/notices.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/storage/files.hpp"
#include "tests/support/damage.hpp"
#include "tests/support/hostile_files.hpp"
#include "tests/support/test_sound.hpp"

// libsndfile loses this block when it refuses a damaged Ogg file, and hands out nothing by which to free it.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init"; }

namespace Engine {
namespace {

// A few seconds under the sanitizers, far less in the release build.
constexpr int MostCopies = 1500;
constexpr std::chrono::seconds MostTime{4};
constexpr std::uintmax_t SmallFile = 8 << 10;
// More than a short clip holds, so that a long one is streamed for a while too.
constexpr int MostBlocksRead = 64;

std::string Fixture(std::string_view name) {
    return Files::Read(std::string(NESTWELL_SOURCE_DIR "/tests/fixtures/sounds/") + std::string(name)).value();
}

struct Format {
    friend void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }

    std::string name;
    std::function<std::vector<std::string>()> seeds;
    // Makes the checks of a damaged copy right again, so that the damage reaches the decoder.
    std::string (*mend)(std::string);
};

// The whole way from a file to the samples that a voice mixes.
bool DecodeSound(const Format& format, std::string_view file) {
    try {
        const Handle<AudioClip> clip = AudioClip::Import("fuzzed." + format.name, format.mend(std::string(file)));
        const std::unique_ptr<SampleReader> reader = clip->Open();
        std::array<std::int16_t, 4096> samples{};
        for (int block = 0; block < MostBlocksRead && reader->Read(samples) == samples.size(); ++block) {
        }
        DestroyImmediate(clip);
        return true;
    } catch (const PlayerError&) {
        return false;
    }
}

const Format Formats[] = {
    {"ogg",
     [] {
         std::vector<std::string> seeds = Testing::ShippedFiles(".ogg", SmallFile);
         seeds.push_back(Testing::OggAtAnImpossibleRate());
         return seeds;
     },
     Testing::WithOggChecksumsMended},
    // Each way of coding samples that a WAV file may hold has its own decoder.
    {"wav",
     [] {
         std::vector<std::string> seeds{Testing::Tone(0.1f, 441, 2), Testing::WavAtAnImpossibleRate()};
         for (const char* name :
              {"tone-24.wav", "tone-float.wav", "tone-ulaw.wav", "tone-ima.wav", "tone-ms.wav", "tone-gsm.wav"}) {
             seeds.push_back(Fixture(name));
         }
         return seeds;
     },
     [](std::string wav) { return wav; }},
    {"flac",
     [] {
         return std::vector{Fixture("tone-stereo.flac"), Fixture("tone-24.flac"), Testing::FlacAtAnImpossibleRate()};
     },
     Testing::WithFlacChecksumsMended},
};

class SoundFuzzing : public testing::TestWithParam<Format> {};

TEST_P(SoundFuzzing, DamagedFilesAreDecodedOrRefused) {
    Testing::TestApplication app;
    const std::vector<std::string> seeds = GetParam().seeds();
    for (const std::string& seed : seeds) ASSERT_EQ(GetParam().mend(seed), seed) << "a seed is whole";

    const Testing::MemoryWatch memory;
    // A destroyed clip keeps its samples until the end of the frame.
    const auto decode = [&app](std::string_view file) {
        const bool taken = DecodeSound(GetParam(), file);
        app.RunFrames();
        return taken;
    };
    const Testing::Fuzzed fuzzed = Testing::Fuzz(seeds, decode, MostCopies, MostTime);
    EXPECT_GT(fuzzed.taken, 0);
    EXPECT_LT(fuzzed.taken, fuzzed.copies);
}

INSTANTIATE_TEST_SUITE_P(EachFormat, SoundFuzzing, testing::ValuesIn(Formats),
                         [](const testing::TestParamInfo<Format>& format) { return format.param.name; });

}  // namespace
}  // namespace Engine
