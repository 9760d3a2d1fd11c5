/*
 * Holds pixels in memory, and reads and writes them as PNG or JPEG by handing them to the codec
 * that recognises the first bytes. Decode goes through Inspect first, so the size it passes on has
 * passed the header checks. BleedColors and TurnUpsideDown change the pixels in place.
 */
#include "engine/render/picture.hpp"

#include <algorithm>

#include "engine/crypto/crypto.hpp"
#include "engine/render/jpeg.hpp"
#include "engine/render/png.hpp"
#include "engine/storage/files.hpp"

namespace Engine {
namespace {

constexpr int BleedDistance = 6;

// The codecs take rows as packed four-byte pixels.
static_assert(sizeof(Color32) == 4);

}  // namespace

// The cast comes before the multiplication, so the product is not computed in int.
Picture::Picture(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

PictureHeader Picture::Inspect(std::span<const std::uint8_t> bytes) {
    if (Png::Begins(bytes)) return Png::Inspect(bytes);
    if (Jpeg::Begins(bytes)) return Jpeg::Inspect(bytes);
    return {.fault = PictureFault::Unreadable};
}

std::optional<Picture> Picture::Decode(std::span<const std::uint8_t> bytes) {
    const PictureHeader header = Inspect(bytes);
    if (header.fault != PictureFault::None) return std::nullopt;
    return Png::Begins(bytes) ? Png::Decode(bytes, header.size) : Jpeg::Decode(bytes, header.size);
}

// An empty picture gives no bytes, which SavePng reports as failure.
std::vector<std::uint8_t> Picture::EncodePng() const {
    if (pixels.empty()) return {};
    return Png::Encode(*this);
}

std::vector<std::uint8_t> Picture::EncodeJpeg(int quality) const {
    if (pixels.empty()) return {};
    return Jpeg::Encode(*this, quality);
}

// The middle row of an odd height stays: with 5 rows, 0 swaps with 4 and 1 with 3.
void Picture::TurnUpsideDown() {
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

// The first sweep carries colours right and up, the second left and down, so two passes reach
// every direction.
void Picture::BleedColors() {
    // Pixels from which a pixel further on in the sweep may still take its colour, counting down with distance.
    std::vector<std::uint8_t> reach(pixels.size());
    const auto borrow = [colors = pixels.data(), left = reach.data()](int to, int from) {
        // A lender must offer more than the pixel already has. Beside a visible pixel with 7, the
        // next ones get 6, 5 and so on to 1, which lends no further.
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
