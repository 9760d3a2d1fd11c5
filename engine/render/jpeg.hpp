#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/picture.hpp"

// JPEG files, through a decoder that is made for hostile input.
namespace Engine::Jpeg {

bool Begins(std::span<const std::uint8_t> bytes);
// For a file that Begins.
PictureHeader Inspect(std::span<const std::uint8_t> bytes);
// For a file that Inspect accepts, with the size that it gives.
std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, PictureSize size);
// Quality runs from 1 to 100.
std::vector<std::uint8_t> Encode(const Picture& picture, int quality);

}  // namespace Engine::Jpeg
