/*
 * Gives every source character a style and colour, or marks it as part of a tag. Parsing walks the
 * text once: at each position it tries to take a whole tag, which changes the state in TagStack,
 * and otherwise emits one character in the current style. Nothing is dropped, so indices into the
 * result are also indices into the source.
 */
#include "engine/ui/text/rich_text.hpp"

#include <string>

#include "engine/text/utf8.hpp"

namespace Engine {
namespace {

// Bold and italic are depths and colours a stack, each independent of the others, so tags may
// overlap, as in <b><i></b></i>.
class TagStack {
public:
    explicit TagStack(FontStyle baseStyle) : baseStyle(baseStyle) {}

    // False, and no change, for a tag that is unknown or closes nothing.
    bool Apply(std::u32string_view tag) {
        // The raised depth is never 0, so this returns true.
        if (tag == U"b") return ++bold;
        if (tag == U"i") return ++italic;
        if (tag == U"/b") return Close(bold);
        if (tag == U"/i") return Close(italic);
        if (tag == U"/color") return CloseColor();
        constexpr std::u32string_view ColorTag = U"color=";
        return tag.starts_with(ColorTag) && OpenColor(tag.substr(ColorTag.size()));
    }

    StyledCharacter Style(char32_t code) const {
        // Tags only add to the base style; closing them cannot make a bold base regular.
        return {code, false, MakeFontStyle(bold > 0 || IsBold(baseStyle), italic > 0 || IsItalic(baseStyle)),
                colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    static bool Close(int& depth) {
        if (depth == 0) return false;
        --depth;
        return true;
    }

    bool OpenColor(std::u32string_view value) {
        // A value that does not parse leaves the stack alone, and the tag is shown as text.
        const std::optional<Color> color = ParseColor(Utf8::Encode(value));
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool CloseColor() {
        if (colors.empty()) return false;
        colors.pop_back();
        return true;
    }

    FontStyle baseStyle;
    int bold = 0;
    int italic = 0;
    std::vector<Color32> colors;
};

// The length of the tag that the text begins with, brackets included, or 0.
size_t TakeTag(std::u32string_view text, TagStack& tags) {
    if (text.front() != U'<') return 0;
    // Stops at either bracket, so in "a < <b>" the first "<" is ordinary text and the tag after it
    // is still found.
    const size_t end = text.find_first_of(U"<>", 1);
    if (end == text.npos || text[end] != U'>') return 0;
    return tags.Apply(text.substr(1, end - 1)) ? end + 1 : 0;
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::u32string_view text, FontStyle baseStyle) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    TagStack tags(baseStyle);
    // The number of characters emitted is also the reading position. "<b>x" gives three mark-up
    // entries, then a bold "x" at index 3.
    while (characters.size() < text.size()) {
        const std::u32string_view rest = text.substr(characters.size());
        const size_t tagLength = TakeTag(rest, tags);
        for (const char32_t code : rest.substr(0, tagLength)) characters.push_back({code, true});
        if (tagLength == 0) characters.push_back(tags.Style(rest.front()));
    }
    return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::u32string_view text, FontStyle style) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    for (const char32_t code : text) characters.push_back({code, false, style});
    return characters;
}

}  // namespace Engine
