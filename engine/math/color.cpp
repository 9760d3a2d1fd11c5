/*
 * Converts colours to bytes and to and from hexadecimal text. ParseColor accepts four lengths,
 * while ToHex writes only the longest, with alpha.
 */
#include "engine/math/color.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace Engine {
namespace {

std::uint8_t ToByte(float channel) { return Math::ToInt<std::uint8_t>(Math::Round(channel * 255)); }

}  // namespace

Color32::Color32(Color color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t width = isShort ? 1 : 2;
    // Alpha stays 255 when the text has only three channels.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / width; ++i) {
        const char* digits = text.data() + i * width;
        // Parsing must use up the whole channel, so "1g" fails although its first digit is valid.
        if (std::from_chars(digits, digits + width, channels[i], 16).ptr != digits + width) return std::nullopt;
        // Doubles the digit, as 0xf * 0x11 is 0xff: "#f80" means "#ff8800".
        if (isShort) channels[i] *= 0x11;
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

std::string ToHex(Color32 color) {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

}  // namespace Engine
