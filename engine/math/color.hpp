/*
 * Defines a float colour for arithmetic and an eight-bit one for storage and text. Conversions
 * between them are implicit both ways, so either can be passed where the other is expected, at the
 * cost of rounding towards Color32. Arithmetic on Color works channel by channel and does not
 * clamp.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.hpp"

namespace Engine {

// Channels run from 0 to 1, and alpha is not premultiplied. The default is transparent black.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    // Opaque unless told otherwise, unlike the default constructor, which leaves alpha at 0.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 rgba) : Color(rgba.x, rgba.y, rgba.z, rgba.w) {}

    // Only declared here, since Color is still incomplete inside its own body; the constexpr
    // values follow the class.
    static const Color Clear, Black, Gray, White, Red, Green, Blue, Yellow, Cyan, Magenta;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }

    // Compares floats exactly. A channel of 0.5 is no longer equal after a trip through Color32,
    // as no byte divided by 255 gives 0.5.
    bool operator==(const Color&) const = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    // Channels may go negative, which LerpUnclamped relies on when `b` is darker than `a`.
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    // Tints: white leaves the other colour unchanged, and the alphas multiply too.
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha along with the rest; use WithAlpha afterwards to keep it.
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr Color operator*(float k, Color x) { return x * k; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
};

inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

// A colour with eight bits a channel. It converts to and from Color, clamping and rounding.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    Color32(Color color);
    // Dividing by 255 rather than 256 makes a full byte exactly 1.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;
};

// Outside 0..1 it goes past the ends: from black to white, t = 2 gives channels of 2, but alpha
// stays 1.
constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }

// Reads "#rgb", "#rgba", "#rrggbb" and "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
// "#rrggbbaa"
std::string ToHex(Color32 color);

}  // namespace Engine
