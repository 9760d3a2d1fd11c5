/*
 * Feeds damaged copies of PNG and JPEG files to the picture decoder and expects some to decode and
 * others to be refused. Each test gathers seeds, drawn on the spot, shipped or made to be hostile,
 * and passes them with a decoding function to ExpectBothTakenAndRefused. That hands them to
 * Testing::Fuzz within a limit of copies and time, and judges the counts it gives back.
 */
#include <string>
#include <string_view>

#include "engine/core/notices.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/render/encoded_picture.hpp"
#include "engine/storage/files.hpp"
#include "tests/support/damage.hpp"
#include "tests/support/hostile_files.hpp"

namespace Engine {
namespace {

// A few seconds under the sanitizers, far less in the release build.
constexpr int MostCopies = 3000;
constexpr std::chrono::seconds MostTime{4};
constexpr std::uintmax_t SmallFile = 16 << 10;

// The whole way from a file to a texture's pixels.
bool DecodePicture(std::string_view file) {
    // A PlayerError is the one accepted way to refuse a file; any other exception passes through.
    try {
        EncodedPicture picture(AsBytes(file), "fuzzed");
        return picture.Decode().Width() > 0;
    } catch (const PlayerError&) {
        return false;
    }
}

Picture Stripes(int width, int height) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        // Pixel (3, 5), for instance, gets 48, 80, 48 and alpha 255, while (5, 3) gets alpha 128,
        // so the seeds mix opaque and half transparent pixels.
        for (int x = 0; x < width; ++x) picture.At(x, y) = Color32(x * 16, y * 16, (x ^ y) * 8, x < y ? 255 : 128);
    }
    return picture;
}

std::string AsFile(const std::vector<std::uint8_t>& bytes) { return std::string(AsText(bytes)); }

bool DecodeMendedPng(std::string_view file) {
    // Damage leaves a chunk's checksum wrong, and a decoder that compares it would stop there.
    // Mending the sums lets the damage reach the code behind that check.
    return DecodePicture(Testing::WithPngChecksumsMended(std::string(file)));
}

void ExpectBothTakenAndRefused(const std::vector<std::string>& seeds, bool (*decode)(std::string_view)) {
    const Testing::MemoryWatch memory;
    const Testing::Fuzzed fuzzed = Testing::Fuzz(seeds, decode, MostCopies, MostTime);
    // With nothing taken the damage would be too coarse to get anywhere; with everything taken no
    // refusal would have been tried.
    EXPECT_GT(fuzzed.taken, 0);
    EXPECT_LT(fuzzed.taken, fuzzed.copies);
}

TEST(PictureFuzzing, DamagedPngFilesAreDecodedOrRefused) {
    std::vector<std::string> seeds = Testing::ShippedFiles(".png", SmallFile);
    seeds.push_back(AsFile(Stripes(16, 9).EncodePng()));
    seeds.push_back(Testing::PngThatClaimsTooMuch());
    ExpectBothTakenAndRefused(seeds, DecodeMendedPng);
}

// The first picture that a shipped model embeds, which begins as these do, and what follows it up to the next.
std::string EmbeddedJpeg() {
    const std::string model = Files::Read(NESTWELL_SOURCE_DIR "/content/models/animals/chinchilla.glb").value();
    constexpr std::string_view Start = "\xFF\xD8\xFF\xE0";
    const std::size_t first = model.find(Start);
    // Searching from first + 1 skips the start already found. If there is no second one, npos
    // makes the length larger than the rest, and substr stops at the model's end.
    return model.substr(first, model.find(Start, first + 1) - first);
}

TEST(PictureFuzzing, DamagedJpegFilesAreDecodedOrRefused) {
    std::vector<std::string> seeds = {AsFile(Stripes(16, 9).EncodeJpeg()), AsFile(Stripes(40, 24).EncodeJpeg(95)),
                                      Testing::JpegWithTooManyCodes(), EmbeddedJpeg()};
    ExpectBothTakenAndRefused(seeds, DecodePicture);
}

}  // namespace
}  // namespace Engine
