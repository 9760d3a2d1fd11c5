#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/picture.hpp"

// PNG files, through a decoder that is made for hostile input.
namespace Engine::Png {

bool Begins(std::span<const std::uint8_t> bytes);
// For a file that Begins.
PictureHeader Inspect(std::span<const std::uint8_t> bytes);
// For a file that Inspect accepts, with the size that it gives.
std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, PictureSize size);
std::vector<std::uint8_t> Encode(const Picture& picture);

}  // namespace Engine::Png
