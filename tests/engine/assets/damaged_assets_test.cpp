/*
 * Gives the picture, sound and model readers files that claim more than they hold, and checks that
 * they are refused without a large request for memory. Allocations are noted in two thread-local
 * variables, which LargestRequestOf resets, switches on and reads around a single call. Some
 * damaged files are made by overwriting a length or size in a good one, others come from the test
 * support code. Where a file goes through the content service, the English words must reach the
 * log and both languages must reach the player's notices.
 */
#include "engine/audio/audio_clip.hpp"
#include "engine/core/notices.hpp"
#include "engine/render/gltf.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/texture.hpp"
#include "tests/support/hostile_files.hpp"
#include "tests/support/test_sound.hpp"

// The largest single request that this thread makes of the allocator while it watches. The program's allocation
// functions are replaced here, and forward to the C library's; under AddressSanitizer its own hook reports them.
namespace {

// One pair per thread, so that what other threads allocate meanwhile does not count. Constant
// initial values mean that reading them inside malloc needs no set-up.
thread_local bool watching = false;
thread_local std::size_t largest = 0;

// Runs inside the allocation functions, so it must not allocate, or it would call itself without
// end. It keeps the largest single request and not the sum: two requests of 600 KB count as 600
// KB.
void Note(std::size_t size) {
    if (watching && size > largest) largest = size;
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#else
extern "C" {
// glibc offers its allocator under these names too, which lets the replacements forward to it
// without calling themselves.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

// No free is needed beside these functions: the memory still comes from the C library, whose own
// free takes it back.
void* malloc(std::size_t size) {
    Note(size);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Note(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
    // Counts the whole new size and not the growth, so a buffer that is enlarged step by step is
    // measured by its final size.
    Note(size);
    return __libc_realloc(memory, size);
}
}
#endif

namespace Engine {
namespace {

// The limit for one request, 1,048,576 bytes. A picture of 8192 by 8192 pixels at four bytes each
// would need 256 times as much.
constexpr std::size_t Megabyte = 1 << 20;

// Returns the largest request made on this thread while read runs. The result of read is dropped,
// so a caller that needs it stores it from inside the lambda.
template <class Read>
std::size_t LargestRequestOf(Read read) {
#ifdef __SANITIZE_ADDRESS__
    [[maybe_unused]] static const int hooked =
        __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t size) { Note(size); }, nullptr);
#endif
    largest = 0;
    watching = true;
    // A reader may refuse a file by throwing. Catching that here makes sure the watch is switched
    // off and the requests up to that point are still reported.
    try {
        read();
    } catch (const std::exception&) {
    }
    watching = false;
    return largest;
}

// Writes the highest byte first, as PNG does: 16 becomes 00 00 00 10. The four bytes from at
// onwards must exist, since the index is not checked.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The counterpart with the lowest byte first, for binary glTF: 16 becomes 10 00 00 00.
void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Only a view, so the string must outlive it. A temporary as in Bytes(TriangleFile()) lasts until
// the end of the full expression, long enough for the call that reads it.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(DamagedAssetTest, APictureAsksForNoMoreThanItsSizeAndItsDimensionsJustify) {
    const std::vector<std::uint8_t> encoded = Picture(4, 4, Color::Red).EncodePng();
    const std::string png(encoded.begin(), encoded.end());
    // A PNG chunk starts with four bytes of length and four of type, so the length stands just
    // before the name.
    const std::size_t data = png.find("IDAT") - 4;
    // Cutting at data + 8 keeps the length and the type of the chunk and none of its contents.
    std::string claimsTooMuch = png, endsInAClaim = png.substr(0, data + 8);
    PutBigEndian(claimsTooMuch, data, 1'702'072'867);
    PutBigEndian(endsInAClaim, data, 1'702'072'867);
    // The pixels of a large plain picture compress to a few kilobytes, which expand to megabytes.
    const std::vector<std::uint8_t> large = Picture(1024, 1024, Color::Red).EncodePng();
    std::string expandsTooFar(large.begin(), large.end());
    // Width and height are the first two numbers after the name IHDR. They now say 16 by 16, while
    // the compressed data still expands to 1024 by 1024 pixels.
    const std::size_t header = expandsTooFar.find("IHDR") + 4;
    PutBigEndian(expandsTooFar, header, 16);
    PutBigEndian(expandsTooFar, header + 4, 16);
    for (const std::string& damaged : {claimsTooMuch, endsInAClaim, expandsTooFar}) {
        EXPECT_FALSE(Picture::Decode(Bytes(damaged)));
        EXPECT_LT(LargestRequestOf([&] { Picture::Decode(Bytes(damaged)); }), Megabyte) << damaged.size();
    }
    // The untouched picture still decodes, so the refusals above come from the damage.
    EXPECT_TRUE(Picture::Decode(encoded));
}

// Uses whatever it loads as the game would: a picture's pixels, a sound's samples.
Handle<Object> LoadAndUse(const std::string& path) {
    const Handle<Object> loaded = Service<Content>().Load<Object>(path);
    // A texture can be made from a function that supplies its picture later, so loading alone may
    // not decode anything. Reading the pixels does.
    if (const Handle<Texture> texture = loaded.As<Texture>()) texture->ReadPixels();
    if (const Handle<AudioClip> clip = loaded.As<AudioClip>()) {
        const std::unique_ptr<SampleReader> reader = clip->Open();
        std::array<std::int16_t, 4096> samples{};
        // A full buffer means that more may follow. The first short read, which may be 0, ends the
        // loop.
        while (reader->Read(samples) == samples.size()) {
        }
    }
    return loaded;
}

TEST(DamagedAssetTest, AFileThatLiesAboutItsSizeIsRefusedInPlayerWordsBeforeItsDataIsRead) {
    Testing::TestApplication app;
    // An honest and complete file of only 40,000 pixels: the limit of 4096 applies to each side,
    // not to the area.
    const std::vector<std::uint8_t> wide = Picture(5000, 8, Color::Red).EncodePng();
    // Path, contents and the expected words in both languages. The rates are extremes: 2147483647
    // is the largest signed 32-bit number, and 1048575 is 2^20 - 1, the most that FLAC's 20-bit
    // field can state. The header of sounds/other.wav is built with an explicit length of 24,
    // because it contains zero bytes that would end a C string early.
    const struct {
        std::string path, bytes;
        PlayerWords words;
    } cases[] = {
        {"pictures/claims.png",
         Testing::PngThatClaimsTooMuch(),
         {"The picture in \"pictures/claims.png\" cannot be shown: the file claims 8192 by 8192 pixels, but holds too "
          "little for them.",
          "Das Bild in „pictures/claims.png“ kann nicht gezeigt werden: Die Datei gibt 8192 mal 8192 Pixel an, enthält "
          "aber zu wenig dafür."}},
        {"pictures/wide.png",
         {wide.begin(), wide.end()},
         {"The picture in \"pictures/wide.png\" cannot be shown: at 5000 by 8 pixels, it is larger than the 4096 by "
          "4096 that the game draws.",
          "Das Bild in „pictures/wide.png“ kann nicht gezeigt werden: Mit 5000 mal 8 Pixeln ist es größer als die 4096 "
          "mal 4096, die das Spiel zeichnet."}},
        {"pictures/codes.jpg",
         Testing::JpegWithTooManyCodes(),
         {"The picture in \"pictures/codes.jpg\" cannot be shown: the file is damaged.",
          "Das Bild in „pictures/codes.jpg“ kann nicht gezeigt werden: Die Datei ist beschädigt."}},
        {"sounds/rate.ogg",
         Testing::OggAtAnImpossibleRate(),
         {"The sound \"sounds/rate.ogg\" cannot be played: it claims 2147483647 samples a second, where a speaker "
          "plays 8000 to 192000.",
          "Der Ton „sounds/rate.ogg“ kann nicht abgespielt werden: Er gibt 2147483647 Abtastwerte pro Sekunde an, ein "
          "Lautsprecher spielt 8000 bis 192000."}},
        {"sounds/rate.wav",
         Testing::WavAtAnImpossibleRate(),
         {"The sound \"sounds/rate.wav\" cannot be played: it claims 2147483647 samples a second, where a speaker "
          "plays 8000 to 192000.",
          "Der Ton „sounds/rate.wav“ kann nicht abgespielt werden: Er gibt 2147483647 Abtastwerte pro Sekunde an, ein "
          "Lautsprecher spielt 8000 bis 192000."}},
        {"sounds/rate.flac",
         Testing::FlacAtAnImpossibleRate(),
         {"The sound \"sounds/rate.flac\" cannot be played: it claims 1048575 samples a second, where a speaker "
          "plays 8000 to 192000.",
          "Der Ton „sounds/rate.flac“ kann nicht abgespielt werden: Er gibt 1048575 Abtastwerte pro Sekunde an, ein "
          "Lautsprecher spielt 8000 bis 192000."}},
        // Another kind of sound file, which the decoder would read with a parser of its own.
        {"sounds/other.wav",
         std::string(".snd\0\0\0\x18\0\0\0\x10\0\0\0\x03\0\0\x56\x22\0\0\0\x01", 24) + std::string(16, '\x10'),
         {"The sound \"sounds/other.wav\" cannot be played: the file is not an Ogg, WAV or FLAC sound that the game "
          "can read.",
          "Der Ton „sounds/other.wav“ kann nicht abgespielt werden: Die Datei ist kein Ogg-, WAV- oder FLAC-Ton, den "
          "das Spiel lesen kann."}},
    };
    for (const auto& [path, bytes, words] : cases) {
        app.AddFile(path, bytes);
        Handle<Object> loaded;
        // Loading and use are measured together, so it does not matter in which of the two a
        // reader would ask for the memory.
        EXPECT_LT(LargestRequestOf([&] { loaded = LoadAndUse(path); }), Megabyte) << path;
        EXPECT_FALSE(loaded) << path;
        EXPECT_TRUE(app.LoggedError(words.english)) << path;
        // The comparison covers the English and the German text. Notices are taken in order, so an
        // extra one from this case would fail the next.
        EXPECT_EQ(Notices::Next(), words);
    }
    // The sizes are fixed here to show how little is needed: 69 bytes that claim 8192 by 8192
    // pixels.
    EXPECT_EQ(Testing::PngThatClaimsTooMuch().size(), 69u);
    EXPECT_EQ(Testing::JpegWithTooManyCodes().size(), 98u);
}

// Its header tells the truth and its data holds a bit for each block, but the library keeps every coefficient of a
// progressive picture while it decodes, which for three full components is more than the pixels.
TEST(DamagedAssetTest, AJpegGetsNoMoreMemoryToDecodeThanThePixelsOfTheLargestPicture) {
    Testing::TestApplication app;
    const std::string jpeg = Testing::ProgressiveJpegThatNeedsTooMuchToDecode();
    // A look at the header finds no fault, so the refusal has to come from the decoding itself.
    EXPECT_EQ(Picture::Inspect(Bytes(jpeg)).fault, PictureFault::None);
    EXPECT_LT(LargestRequestOf([&] { EXPECT_FALSE(Picture::Decode(Bytes(jpeg))); }), Megabyte);

    app.AddFile("pictures/progressive.jpg", jpeg);
    // The result does not matter here: what counts is that using the picture leads to the log line
    // and the notice.
    LoadAndUse("pictures/progressive.jpg");
    const PlayerWords refused{"The picture in \"pictures/progressive.jpg\" cannot be shown: the file is damaged.",
                              "Das Bild in „pictures/progressive.jpg“ kann nicht gezeigt werden: Die Datei ist "
                              "beschädigt."};
    EXPECT_TRUE(app.LoggedError(refused.english));
    EXPECT_EQ(Notices::Next(), refused);
    EXPECT_LT(jpeg.size(), 100'000u);
}

TEST(DamagedAssetTest, ASoundAsksForNoMoreThanItHolds) {
    Testing::TestApplication app;
    // A header alone, which promises four and a half seconds of stereo at 192,000 Hz.
    std::string flac("fLaC\x80\0\0\x22\x10\0\x10\0\0\0\0\0\0\0", 18);
    // FLAC packs four values into 64 bits: 20 for the rate, 3 for the channels less one, 5 for the
    // bits per sample less one and 36 for the frames. Here that is 192,000 Hz, 2 channels, 16 bits
    // and 900,000 frames.
    const std::uint64_t rateChannelsBitsAndFrames = std::uint64_t{192'000} << 44 | 1ull << 41 | 15ull << 36 | 900'000;
    // Appends the number from its highest byte down, the order that FLAC uses.
    for (int i = 7; i >= 0; --i) flac += static_cast<char>(rateChannelsBitsAndFrames >> (8 * i));
    // Completes the block: 10 bytes from the text above, the 8 just added and these 16 make 34,
    // the 0x22 announced in the block's header.
    flac += std::string(16, '\0');

    const Handle<AudioClip> clip = AudioClip::Import("damaged.flac", flac);
    ASSERT_EQ(clip->Samples(), 900'000);
    // The promised sound would take 900,000 * 2 channels * 2 bytes = 3.6 MB, so a buffer sized
    // from the header would break the limit.
    EXPECT_LT(LargestRequestOf([&] { clip->Open(); }), Megabyte);
    std::array<std::int16_t, 8> samples{};
    // Opening succeeds, as the header is well formed, but no frame follows it and the first read
    // gives nothing.
    EXPECT_EQ(clip->Open()->Read(samples), 0u);
}

// A 32-bit number as four bytes of text, ready to be joined into a binary glTF file.
std::string Word(std::uint32_t value) {
    std::string word(4, '\0');
    PutLittleEndian(word, 0, value);
    return word;
}

// A triangle. Each damage replaces one number.
std::string TriangleFile(std::string_view from = "", std::string_view to = "") {
    std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"byteLength": 36}]})";
    // With no arguments, the empty text is found at position 0 and nothing changes. Otherwise only
    // the first match is replaced, and it must exist, because replace throws on npos.
    // "byteLength": 36 occurs twice, which is why callers pass the text around it as well.
    json.replace(json.find(from), from.size(), to);
    // Chunks of a binary glTF file are aligned to four bytes, and JSON is filled up with spaces:
    // 301 characters would become 304.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // Three corners of three floats are 36 bytes, the length that the JSON states for the buffer
    // and its view.
    constexpr float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(sizeof corners) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(corners), sizeof corners);
    // The header is the marker, version 2 and the total length, which includes these 12 bytes.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

TEST(DamagedAssetTest, AModelAsksForNoMoreThanItHolds) {
    ASSERT_EQ(Gltf::Read(Bytes(TriangleFile()), "triangle.glb").shapes.size(), 1u);
    const std::string whole = TriangleFile();
    // As in PNG, the length comes before the name, though here with the lowest byte first.
    const std::size_t binary = whole.find("BIN") - 4;
    std::string jsonTooLong = whole, binaryTooLong = whole;
    // Offset 12 is the first number after the file header: the length of the JSON chunk.
    PutLittleEndian(jsonTooLong, 12, 2'000'000'000);
    PutLittleEndian(binaryTooLong, binary, 2'000'000'000);
    const std::string damaged[] = {
        jsonTooLong,
        binaryTooLong,
        TriangleFile(R"("count": 3)", R"("count": 2000000000)"),
        TriangleFile(R"("buffers": [{"byteLength": 36}])", R"("buffers": [{"byteLength": 2000000000}])"),
        TriangleFile(R"("bufferViews": [{"buffer": 0, "byteLength": 36}])",
                     R"("bufferViews": [{"buffer": 0, "byteLength": 2000000000}])"),
    };
    for (const std::string& file : damaged) {
        EXPECT_THROW(Gltf::Read(Bytes(file), "triangle.glb"), std::runtime_error);
        // Reads the file a second time, now for the memory: the exception that the line above
        // expects is caught inside the helper.
        EXPECT_LT(LargestRequestOf([&] { Gltf::Read(Bytes(file), "triangle.glb"); }), Megabyte);
    }
}

// The reader's own words, in English alone, are for the log.
TEST(DamagedAssetTest, AModelOrPictureThatCannotBeReadIsToldInPlayerWordsThatNameIt) {
    Testing::TestApplication app;
    app.AddFile("models/triangle.glb", TriangleFile(R"("count": 3)", R"("count": 2000000000)"));
    EXPECT_FALSE(Service<Content>().Load<Object>("models/triangle.glb"));
    const PlayerWords model{"The file \"models/triangle.glb\" cannot be used: it is damaged.",
                            "Die Datei „models/triangle.glb“ kann nicht verwendet werden: Sie ist beschädigt."};
    EXPECT_TRUE(app.LoggedError(model.english));
    EXPECT_EQ(Notices::Next(), model);

    const Handle<Texture> texture = Texture::Create(
        {2, 2}, []() -> Picture { throw std::runtime_error("inflate: invalid distance"); }, false);
    // Set before the first read, because the message names the texture.
    texture->SetName("leaf");
    // A picture that fails to decode still yields one of the promised width, so a caller can carry
    // on.
    EXPECT_EQ(texture->ReadPixels().Width(), 2);
    const PlayerWords picture{"The picture \"leaf\" cannot be shown: it is damaged.",
                              "Das Bild „leaf“ kann nicht gezeigt werden: Es ist beschädigt."};
    EXPECT_TRUE(app.LoggedError(picture.english));
    EXPECT_EQ(Notices::Next(), picture);
}

}  // namespace
}  // namespace Engine
