#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/ui/text/font_library.hpp"
#include "engine/ui/text/rich_text.hpp"

namespace Engine {

// The characters from `begin` up to `end`. The width, in ems, leaves out the spaces at which the line wrapped.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    // The line ends inside a word that is too long for any line.
    bool splitsWord = false;
};

// A text turned into glyphs. All lengths are in ems, so it holds for every size.
class ShapedText {
public:
    struct Glyph {
        const FontFace* face = nullptr;
        uint32_t index = 0;
        // The character that the glyph is drawn with, and its offset from that character's pen position.
        size_t character = 0;
        Vector2 offset;
    };

    struct Character {
        StyledCharacter source;
        float advance = 0;
        bool mayBeginLine = false;
        // A line breaks inside a word, after a hyphen or a slash, only where it has no space to break at, so that
        // "grown-up" keeps together.
        bool isInsideWord = false;
        std::optional<Glyph> glyph;
    };

    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    ShapedText(FontLibrary& library, const Font& font, const std::vector<StyledCharacter>& text);

    // One entry for each character of the source, mark-up included.
    const std::vector<Character>& Characters() const { return characters; }
    // The glyphs left over where a character shapes into several.
    const std::vector<Glyph>& ExtraGlyphs() const { return extraGlyphs; }
    const LineMetrics& Metrics() const { return metrics; }

    // Never empty: an empty text has one empty line.
    std::vector<TextLine> BreakLines(float maxWidth) const;
    float LineAdvance(float lineSpacing) const;
    float Height(size_t lineCount, float lineSpacing) const;

private:
    void ShapeRun(const FontFace& face, std::u32string_view run, std::span<const size_t> places);
    TextLine TakeLine(size_t begin, float maxWidth) const;

    std::vector<Character> characters;
    std::vector<Glyph> extraGlyphs;
    LineMetrics metrics;
};

float WidestLine(std::span<const TextLine> lines);

}  // namespace Engine
