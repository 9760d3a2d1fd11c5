#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// FNV-1a, except that 0 is kept for the empty text. Saved games hold these hashes, so it must never change.
constexpr std::int32_t NameHash(std::string_view text) {
    if (text.empty()) return 0;
    std::uint32_t hash = 2166136261u;
    for (const char byte : text) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619u;
    return hash == 0 ? 1 : static_cast<std::int32_t>(hash);
}

}  // namespace Engine
