#include "engine/render/picture.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace Engine {
namespace {

// The largest single request that the decoder on this thread may make. One that is larger fails, and so does the
// decoding, as when memory runs out.
thread_local std::size_t decoderAllowance = SIZE_MAX;

void* AllocateForDecoder(std::size_t size) { return size <= decoderAllowance ? std::malloc(size) : nullptr; }

void* ReallocateForDecoder(void* memory, std::size_t size) {
    return size <= decoderAllowance ? std::realloc(memory, size) : nullptr;
}

}  // namespace
}  // namespace Engine

// The decoder is compiled here, and for this file alone, so that its allocations answer to the allowance.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MALLOC(size) Engine::AllocateForDecoder(size)
#define STBI_REALLOC(memory, size) Engine::ReallocateForDecoder(memory, size)
#define STBI_FREE(memory) std::free(memory)
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/crypto/crypto.hpp"
#include "engine/storage/files.hpp"

namespace Engine {
namespace {

constexpr int Channels = 4;
constexpr int LargestSide = 8192;
constexpr int BleedDistance = 6;

static_assert(sizeof(Color32) == Channels);

bool IsPng(std::span<const std::uint8_t> bytes) { return bytes.size() > 2 && bytes[0] == 0x89 && bytes[1] == 'P'; }

bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
    return IsPng(bytes) || (bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8);
}

// The decoder reserves room for a chunk's declared length before it reads the chunk.
bool EachChunkFits(std::span<const std::uint8_t> png) {
    constexpr std::size_t Signature = 8;
    // The length and the type before the data, and the check after it.
    constexpr std::size_t Framing = 12;
    for (std::size_t at = Signature; at < png.size();) {
        if (png.size() - at < Framing) return false;
        const std::size_t length = std::size_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        if (length > png.size() - at - Framing) return false;
        if (std::equal(png.begin() + at + 4, png.begin() + at + 8, "IEND")) return true;
        at += Framing + length;
    }
    return true;
}

// What decoding a picture may need at once: its pixels at up to sixteen bits a channel, or its compressed data, with
// room to spare. Compressed data that expands past that describes more pixels than the picture has.
std::size_t DecodingAllowance(std::span<const std::uint8_t> bytes, PictureSize size) {
    constexpr std::size_t LargestPixel = 2 * Channels * 2;
    constexpr std::size_t Headroom = 64 << 10;
    return LargestPixel * static_cast<std::size_t>(size.width) * size.height + 2 * bytes.size() + Headroom;
}

// Limits the decoder on this thread while it lives.
class DecodingBudget {
public:
    explicit DecodingBudget(std::size_t allowance) : outer(std::exchange(decoderAllowance, allowance)) {}
    DecodingBudget(const DecodingBudget&) = delete;
    ~DecodingBudget() { decoderAllowance = outer; }

private:
    std::size_t outer;
};

void Append(void* target, void* data, int size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(target);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<PictureSize> Picture::Measure(std::span<const std::uint8_t> bytes) {
    if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) return {};
    if (std::max(width, height) > LargestSide) return std::nullopt;
    return PictureSize{width, height};
}

std::optional<Picture> Picture::Decode(std::span<const std::uint8_t> bytes) {
    const std::optional<PictureSize> declared = Measure(bytes);
    if (!declared || (IsPng(bytes) && !EachChunkFits(bytes))) return std::nullopt;
    const DecodingBudget budget(DecodingAllowance(bytes, *declared));
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, Channels), &stbi_image_free);
    if (!decoded) return std::nullopt;
    Picture picture(width, height);
    const int rowSize = width * Channels;
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<void*>(&picture.At(0, height - 1 - y)), decoded.get() + y * rowSize, rowSize);
    }
    return picture;
}

std::vector<std::uint8_t> Picture::EncodePng() const {
    std::vector<std::uint8_t> bytes;
    if (pixels.empty()) return bytes;
    stbi_write_png_to_func(Append, &bytes, width, height, Channels, UpsideDown().pixels.data(), width * Channels);
    return bytes;
}

std::vector<std::uint8_t> Picture::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> bytes;
    if (pixels.empty()) return bytes;
    stbi_write_jpg_to_func(Append, &bytes, width, height, Channels, UpsideDown().pixels.data(), quality);
    return bytes;
}

Picture Picture::UpsideDown() const {
    Picture flipped(width, height);
    for (int y = 0; y < height; ++y) std::copy_n(&At(0, y), width, &flipped.At(0, height - 1 - y));
    return flipped;
}

void Picture::BleedColors() {
    // Pixels from which a pixel further on in the sweep may still take its colour, counting down with distance.
    std::vector<std::uint8_t> reach(pixels.size());
    const auto borrow = [colors = pixels.data(), left = reach.data()](int to, int from) {
        if (left[from] <= left[to] + 1) return;
        left[to] = left[from] - 1;
        colors[to] = {colors[from].r, colors[from].g, colors[from].b, 0};
    };
    for (int y = 0, i = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++i) {
            if (pixels[i].a > 0) {
                reach[i] = BleedDistance + 1;
                continue;
            }
            if (x > 0) borrow(i, i - 1);
            if (y > 0) borrow(i, i - width);
        }
    }
    for (int y = height - 1, i = width * height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x, --i) {
            if (pixels[i].a > 0) continue;
            if (x < width - 1) borrow(i, i + 1);
            if (y < height - 1) borrow(i, i + width);
        }
    }
}

bool SavePng(const Picture& picture, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = picture.EncodePng();
    return !bytes.empty() && Files::Replace(path, AsText(bytes));
}

}  // namespace Engine
