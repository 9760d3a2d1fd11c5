#pragma once

#include <string>

namespace Engine {

template <class T>
class Type;

// A font is asked of the system by name; the closest installed one stands in for a missing family or character.
struct Font {
    static void Describe(Type<Font>& type);

    std::string family = "Quicksand";
    // 400 is regular and 700 is bold.
    int weight = 700;

    bool operator==(const Font&) const = default;
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldAndItalic; }
constexpr bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldAndItalic; }

constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

}  // namespace Engine
