/*
 * Shapes styled characters into glyphs and breaks them into lines by width. The constructor sets
 * mark-up aside, picks a face for each remaining character, asks for the break opportunities, and
 * shapes each run of one face. Breaking only reads the stored advances, so the same object can be
 * broken at many widths without shaping again.
 */
#include "engine/ui/text/shaped_text.hpp"

#include <algorithm>
#include <string>

namespace Engine {
namespace {

// A text given exactly its own preferred width must not wrap over a rounding error.
constexpr float WidthTolerance = 0.002f;

bool IsControl(char32_t code) { return code < U' ' && code != U'\t'; }
// Newlines and other control characters count as spaces too.
bool IsSpace(char32_t code) { return code <= U' ' || code == U'\u3000'; }

}  // namespace

// The metrics come from the normal face alone, so bold or fallback characters do not change the
// line height. `visible`, `places` and `faces` run in parallel, and `places` leads back to the
// index in `characters`.
ShapedText::ShapedText(FontLibrary& library, const Font& font, const std::vector<StyledCharacter>& text)
    : metrics(library.Face(font, FontStyle::Normal).Metrics()) {
    std::u32string visible;
    std::vector<size_t> places;
    std::vector<const FontFace*> faces;
    characters.reserve(text.size());
    for (const StyledCharacter& character : text) {
        if (!character.isMarkup) {
            const char32_t code = character.code == U'\t' ? U' ' : character.code;
            visible += code;
            places.push_back(characters.size());
            // Control characters have no face, so they get neither glyph nor advance and end the
            // run.
            faces.push_back(IsControl(code) ? nullptr : &library.FaceFor(font, character.style, code));
        }
        characters.push_back({character});
    }

    const std::vector<bool> opportunities = library.BreakOpportunities(visible);
    for (size_t i = 0; i < places.size(); ++i) {
        Character& character = characters[places[i]];
        character.mayBeginLine = opportunities[i];
        character.isInsideWord = i > 0 && !IsSpace(visible[i - 1]);
    }

    // Tags are absent from `visible`, so a run continues across them while the face stays the
    // same.
    for (size_t begin = 0, end = 0; begin < faces.size(); begin = end) {
        while (end < faces.size() && faces[end] == faces[begin]) ++end;
        if (!faces[begin]) continue;
        ShapeRun(*faces[begin], std::u32string_view(visible).substr(begin, end - begin),
                 std::span(places).subspan(begin, end - begin));
    }
}

void ShapedText::ShapeRun(const FontFace& face, std::u32string_view run, std::span<const size_t> places) {
    for (const ShapedGlyph& shaped : face.Shape(run)) {
        const size_t place = places[shaped.cluster];
        Character& character = characters[place];
        // A second glyph of the same character is offset by the advance so far: after a first of
        // 0.6 em it starts 0.6 to the right. Where several characters share a glyph, the first of
        // the cluster holds it and the others keep a zero advance.
        const Glyph glyph{&face, shaped.index, place, shaped.offset + Vector2(character.advance, 0)};
        character.advance += shaped.advance;
        if (character.glyph) {
            extraGlyphs.push_back(glyph);
        } else {
            character.glyph = glyph;
        }
    }
}

// With letters of 0.5, a space of 0.25 and a limit of 2, "aa bb" passes the limit at the last "b"
// with a pen of 2.25, and goes back to the break before "bb": end 3, width 1.
TextLine ShapedText::TakeLine(size_t begin, float maxWidth) const {
    std::optional<TextLine> lastBreak, lastBreakInWord;
    float pen = 0;
    float inked = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
        const Character& character = characters[i];
        if (character.source.isMarkup) continue;
        if (character.source.code == U'\n') return {begin, i + 1, inked};
        // Demanding ink before a break keeps a line from ending where it began, so BreakLines
        // always advances.
        if (character.mayBeginLine && inked > 0) {
            (character.isInsideWord ? lastBreakInWord : lastBreak) = TextLine{begin, i, inked};
        }
        pen += character.advance;
        if (IsSpace(character.source.code)) continue;
        // Characters without an advance cannot overflow, so a combining mark is not parted from
        // its letter.
        const bool overflows = pen > maxWidth + WidthTolerance && character.advance > 0;
        // The first inked character stays even if it is wider than the limit.
        if (overflows && inked > 0) {
            if (lastBreak) return *lastBreak;
            return lastBreakInWord.value_or(TextLine{begin, i, inked, true});
        }
        inked = pen;
    }
    return {begin, characters.size(), inked};
}

std::vector<TextLine> ShapedText::BreakLines(float maxWidth) const {
    std::vector<TextLine> lines{TakeLine(0, maxWidth)};
    while (lines.back().end < characters.size()) lines.push_back(TakeLine(lines.back().end, maxWidth));
    // A final newline opens one more, empty line.
    if (!characters.empty() && characters.back().source.code == U'\n') {
        lines.push_back({characters.size(), characters.size()});
    }
    return lines;
}

float ShapedText::LineAdvance(float lineSpacing) const {
    return (metrics.ascent + metrics.descent + metrics.gap) * lineSpacing;
}

float ShapedText::Height(size_t lineCount, float lineSpacing) const {
    // The gap counts only between lines, so `lineCount` must be at least 1.
    return metrics.ascent + metrics.descent + static_cast<float>(lineCount - 1) * LineAdvance(lineSpacing);
}

float WidestLine(std::span<const TextLine> lines) {
    float width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    return width;
}

}  // namespace Engine
