#include "engine/render/png.hpp"

#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine::Png {
namespace {

constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Deflate writes at most 258 bytes for two bits, so no compressed byte expands to more.
constexpr std::uint64_t LargestInflation = 1032;
// Text, colour profiles and the like, which nothing here reads.
constexpr std::size_t LargestKeptChunks = 1 << 20;

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

PngContext OpenPng(std::span<const std::uint8_t> png) {
    PngContext context(spng_ctx_new(0), &spng_ctx_free);
    if (!context) throw std::bad_alloc();
    spng_set_png_buffer(context.get(), png.data(), png.size());
    spng_set_chunk_limits(context.get(), LargestKeptChunks, LargestKeptChunks);
    return context;
}

std::uint32_t ReadBigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// The bytes of compressed pixels that the file really holds, whatever the lengths of its chunks claim.
std::uint64_t StoredPixelData(std::span<const std::uint8_t> png) {
    // The length and the type before a chunk's data, and the check after it.
    constexpr std::size_t Framing = 12, BeforeData = 8;
    std::uint64_t stored = 0;
    for (std::size_t at = sizeof Signature; at + BeforeData <= png.size();) {
        const std::uint64_t length = ReadBigEndian(&png[at]);
        const std::string_view type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        if (type == "IDAT") stored += std::min<std::uint64_t>(length, png.size() - at - BeforeData);
        if (type == "IEND") break;
        at += std::min<std::uint64_t>(Framing + length, png.size() - at);
    }
    return stored;
}

int BitsPerPixel(const spng_ihdr& header) {
    switch (header.color_type) {
        case SPNG_COLOR_TYPE_TRUECOLOR: return 3 * header.bit_depth;
        case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA: return 2 * header.bit_depth;
        case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA: return 4 * header.bit_depth;
        default: return header.bit_depth;
    }
}

constexpr int PixelFlags = SPNG_DECODE_TRNS;

// The file's first row is the picture's last, so each row goes straight to its place and nothing is turned after.
bool DecodeRowsUpwards(spng_ctx* png, Picture& picture) {
    const std::size_t rowSize = picture.Width() * sizeof(Color32);
    int result = spng_decode_image(png, nullptr, 0, SPNG_FMT_RGBA8, PixelFlags | SPNG_DECODE_PROGRESSIVE);
    for (int y = picture.Height() - 1; y >= 0 && result == SPNG_OK; --y) {
        result = spng_decode_row(png, &picture.At(0, y), rowSize);
    }
    return result == SPNG_EOI;
}

// The rows of an interlaced file arrive in passes, each of which spreads over the whole picture.
bool DecodeWholeAndTurn(spng_ctx* png, Picture& picture) {
    const std::span<Color32> pixels = picture.Pixels();
    if (spng_decode_image(png, pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8, PixelFlags) != SPNG_OK) return false;
    picture.TurnUpsideDown();
    return true;
}

}  // namespace

bool Begins(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof Signature && std::equal(std::begin(Signature), std::end(Signature), bytes.begin());
}

PictureHeader Inspect(std::span<const std::uint8_t> bytes) {
    const PngContext png = OpenPng(bytes);
    spng_ihdr header{};
    if (spng_get_ihdr(png.get(), &header) != SPNG_OK) return {.fault = PictureFault::Damaged};
    // The library refuses sides beyond 2^31 - 1.
    const PictureSize size{static_cast<int>(header.width), static_cast<int>(header.height)};
    const std::uint64_t mostPixels = LargestInflation * StoredPixelData(bytes) * 8 / BitsPerPixel(header);
    if (std::uint64_t{header.width} * header.height > mostPixels) return {size, PictureFault::Overstated};
    if (std::max(size.width, size.height) > Picture::LargestSide) return {size, PictureFault::TooLarge};
    return {size};
}

std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, PictureSize size) {
    const PngContext png = OpenPng(bytes);
    spng_set_image_limits(png.get(), Picture::LargestSide, Picture::LargestSide);
    std::size_t length = 0;
    spng_ihdr header{};
    if (spng_get_ihdr(png.get(), &header) != SPNG_OK || spng_decoded_image_size(png.get(), SPNG_FMT_RGBA8, &length) ||
        header.width != static_cast<std::uint32_t>(size.width) ||
        header.height != static_cast<std::uint32_t>(size.height)) {
        return std::nullopt;
    }
    Picture picture(size.width, size.height);
    if (length != picture.Pixels().size_bytes()) return std::nullopt;
    const bool isDecoded = header.interlace_method == SPNG_INTERLACE_NONE ? DecodeRowsUpwards(png.get(), picture)
                                                                          : DecodeWholeAndTurn(png.get(), picture);
    if (!isDecoded) return std::nullopt;
    return picture;
}

std::vector<std::uint8_t> Encode(const Picture& picture) {
    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
    if (!png) throw std::bad_alloc();
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{.width = static_cast<std::uint32_t>(picture.Width()),
                     .height = static_cast<std::uint32_t>(picture.Height()),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_ihdr(png.get(), &header);
    // Row by row, since the file's first row is the picture's last.
    int result = spng_encode_image(png.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
    const std::size_t rowSize = picture.Width() * sizeof(Color32);
    for (int y = picture.Height() - 1; y >= 0 && result == SPNG_OK; --y) {
        result = spng_encode_row(png.get(), &picture.At(0, y), rowSize);
    }
    if (result != SPNG_EOI) return {};
    std::size_t length = 0;
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> encoded(
        static_cast<std::uint8_t*>(spng_get_png_buffer(png.get(), &length, &result)), &std::free);
    if (!encoded) return {};
    return {encoded.get(), encoded.get() + length};
}

}  // namespace Engine::Png
