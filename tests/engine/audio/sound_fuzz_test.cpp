#include "engine/audio/audio_clip.hpp"
#include "engine/core/notices.hpp"
#include "engine/crypto/crypto.hpp"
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

// The whole way from a file to the samples that a voice mixes, past the checks of an Ogg file's pages.
bool DecodeSound(std::string_view file) {
    try {
        const Handle<AudioClip> clip =
            AudioClip::Import("fuzzed.ogg", Testing::WithOggChecksumsMended(std::string(file)));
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

TEST(SoundFuzzing, DamagedSoundFilesAreDecodedOrRefused) {
    Testing::TestApplication app;
    std::vector<std::string> seeds = Testing::ShippedFiles(".ogg", SmallFile);
    seeds.push_back(Testing::Tone(0.1f, 441, 2));
    seeds.push_back(Testing::OggAtAnImpossibleRate());

    const Testing::MemoryWatch memory;
    const Testing::Fuzzed fuzzed = Testing::Fuzz(seeds, DecodeSound, MostCopies, MostTime);
    EXPECT_GT(fuzzed.taken, 0);
    EXPECT_LT(fuzzed.taken, fuzzed.copies);
}

}  // namespace
}  // namespace Engine
