#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.hpp"

namespace Engine {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Why a file gives no picture.
enum class PictureFault {
    None,
    // Neither PNG nor a kind of JPEG that is read here.
    Unreadable,
    // Its data is too little for the pixels that its header declares, whatever that data may be.
    Overstated,
    // Larger than the largest texture that is drawn.
    TooLarge,
    // Found only while decoding.
    Damaged,
};

// What a file's header declares, and whether the picture is refused before anything is decoded.
struct PictureHeader {
    PictureSize size;
    PictureFault fault = PictureFault::None;
};

// Pixels in memory: sRGB with straight alpha, the bottom row first.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Color32 fill = {0, 0, 0, 0});

    // The largest texture that the renderer makes for itself, a glyph atlas or a shadow map.
    static constexpr int LargestSide = 4096;

    // Reads the header of a PNG or JPEG, and bounds the picture by the largest side and by what its data can hold.
    static PictureHeader Inspect(std::span<const std::uint8_t> bytes);
    // Gives none for whatever Inspect refuses and for a damaged file. Nothing is allocated for the pixels of a picture
    // that Inspect refuses.
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodePng() const;
    std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Color32& At(int x, int y) { return pixels[y * width + x]; }
    const Color32& At(int x, int y) const { return pixels[y * width + x]; }
    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    void TurnUpsideDown();
    // Lends each invisible pixel the colour of its visible neighbours, so that filtering draws no dark fringe.
    void BleedColors();

private:
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// Creates the folder if need be. False when the file cannot be written.
bool SavePng(const Picture& picture, const std::filesystem::path& path);

}  // namespace Engine
