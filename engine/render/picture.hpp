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

// Pixels in memory: sRGB with straight alpha, the bottom row first.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Color32 fill = {0, 0, 0, 0});

    // Reads PNG or JPEG. Anything else, a picture too large to be a texture, and a damaged one give none. No more
    // memory is taken than the file's size and its dimensions need.
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes);
    // The same for the file's header alone.
    static std::optional<PictureSize> Measure(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodePng() const;
    std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Color32& At(int x, int y) { return pixels[y * width + x]; }
    const Color32& At(int x, int y) const { return pixels[y * width + x]; }
    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    // Lends each invisible pixel the colour of its visible neighbours, so that filtering draws no dark fringe.
    void BleedColors();

private:
    Picture UpsideDown() const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// Creates the folder if need be. False when the file cannot be written.
bool SavePng(const Picture& picture, const std::filesystem::path& path);

}  // namespace Engine
