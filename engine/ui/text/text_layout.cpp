/*
 * Places shaped text in a rectangle and turns it into textured quads. Lengths in ems are
 * multiplied by the font size, and the rectangle's width is divided by it before lines are broken.
 * The constructor breaks, truncates and aligns the lines and records a pen position for each
 * character; AddQuads then snaps those positions to screen pixels and fetches the glyphs from the
 * atlas. BestFitSize repeats the line breaking at several sizes and uses the same height test as
 * truncation.
 */
#include "engine/ui/text/text_layout.hpp"

#include <algorithm>

#include "engine/ui/text/glyph_atlas.hpp"

namespace Engine {
namespace {

constexpr float FitTolerance = 0.01f;
// Larger letters are magnified from this size.
constexpr float MaxPixelSize = 400;
// Small letters are spaced evenly only if they may stand between pixels.
constexpr float SmallPixelSize = 40;
constexpr float SmallLetterPhases = 3;

// Balanced lines are broken at the narrowest width, to a hundredth of an em, that takes no more of them.
std::vector<TextLine> BreakLines(const ShapedText& text, const TextFrame& frame, float fontSize) {
    std::vector<TextLine> lines = text.BreakLines(frame.wrap ? frame.rect.width / fontSize : ShapedText::Unbounded);
    if (!frame.balance || lines.size() < 2) return lines;
    float narrow = 0, wide = WidestLine(lines);
    // Throughout the search `wide` takes no more lines than the first breaking did, which is why
    // it, and not the last middle, is used at the end.
    while (wide - narrow > 0.01f) {
        const float middle = (narrow + wide) / 2;
        (text.BreakLines(middle).size() > lines.size() ? narrow : wide) = middle;
    }
    return text.BreakLines(wide);
}

bool FitsHeight(const ShapedText& text, const TextFrame& frame, size_t lineCount, float fontSize) {
    return text.Height(lineCount, frame.lineSpacing) * fontSize <= frame.rect.height + FitTolerance;
}

// The width is tested as well because unwrapped lines, or a single character wider than the
// rectangle, can overflow without splitting a word.
bool Fits(const ShapedText& text, const TextFrame& frame, float fontSize) {
    const std::vector<TextLine> lines = BreakLines(text, frame, fontSize);
    return FitsHeight(text, frame, lines.size(), fontSize) &&
           WidestLine(lines) <= frame.rect.width / fontSize + FitTolerance &&
           std::none_of(lines.begin(), lines.end(), [](const TextLine& line) { return line.splitsWord; });
}

}  // namespace

// A binary search that takes it that sizes below a fitting one fit too. The lower bound is
// returned untested if nothing larger fits, and is at least 1 because sizes are divided by.
int BestFitSize(const ShapedText& text, const TextFrame& frame, int minSize, int maxSize) {
    int low = std::max(1, std::min(minSize, maxSize));
    int high = maxSize;
    while (low < high) {
        // Rounds up so that `low = middle` always makes progress: 10 and 11 give 11, and 10 and 24
        // give 17.
        const int middle = high - (high - low) / 2;
        if (Fits(text, frame, middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

TextLayout::TextLayout(const ShapedText& text, const TextFrame& frame, float fontSize)
    : text(text), fontSize(fontSize) {
    std::vector<TextLine> lines = BreakLines(text, frame, fontSize);
    while (frame.truncate && lines.size() > 1 && !FitsHeight(text, frame, lines.size(), fontSize)) lines.pop_back();

    const Vector2 alignment = NormalizedPoint(frame.alignment);
    const float spareHeight = frame.rect.height - text.Height(lines.size(), frame.lineSpacing) * fontSize;
    // An alignment of 1 puts the first line at the top, and 0.5 leaves half the spare height above
    // it. Text that is too tall has negative spare height and at 0.5 sticks out equally at both
    // ends.
    float baseline = frame.rect.YMax() - spareHeight * (1 - alignment.y) - text.Metrics().ascent * fontSize;
    Vector2 pen;
    for (const TextLine& line : lines) {
        pen = {frame.rect.x + (frame.rect.width - line.width * fontSize) * alignment.x, baseline};
        for (size_t i = line.begin; i < line.end; ++i) {
            pens.push_back(pen);
            pen.x += text.Characters()[i].advance * fontSize;
        }
        baseline -= text.LineAdvance(frame.lineSpacing) * fontSize;
    }
    // The end of the last line, so there is one more pen than characters laid out.
    pens.push_back(pen);
}

void TextLayout::AddQuads(MeshBuilder& mesh, GlyphAtlas& atlas, Color color, float pixelsPerUnit) const {
    const float density = std::min(pixelsPerUnit, MaxPixelSize / fontSize);
    // Half-pixel steps limit how many sizes fill the atlas. A font size of 24 at 2 pixels per unit
    // gives 48.
    const float pixelSize = std::max(1.0f, Math::Round(fontSize * density * 2) / 2);
    const float phases = pixelSize <= SmallPixelSize ? SmallLetterPhases : 1;

    const auto colorOf = [&](size_t character) {
        // A tag's colour replaces the base colour, but its alpha is multiplied by the base's: 0.5
        // under 0.8 gives 0.4.
        const Color tagged = text.Characters()[character].source.color.value_or(color.WithAlpha(1));
        return tagged.WithAlpha(tagged.a * color.a);
    };
    const auto addGlyph = [&](const ShapedText::Glyph& glyph) {
        const Vector2 pen = (pens[glyph.character] + glyph.offset * fontSize) * density;
        // With three phases a pen at 10.4 becomes step 31, so pixel 10 and a shift of 1/3.
        // Rounding down keeps the shift from 0 up to 1 for negative pens too.
        const float step = Math::Round(pen.x * phases);
        const Vector2 pixel(std::floor(step / phases), Math::Round(pen.y));
        const auto entry = atlas.Get({glyph.face, glyph.index, pixelSize, (step - pixel.x * phases) / phases});
        const Rect quad = Rect::FromMinMax((pixel + entry.quad.Min()) / density, (pixel + entry.quad.Max()) / density);
        mesh.AddQuad(quad, entry.uv, colorOf(glyph.character));
    };

    // Truncated lines have no pens, so this can be less than the number of characters.
    const size_t shown = pens.size() - 1;
    for (size_t i = 0; i < shown; ++i) {
        if (const auto& glyph = text.Characters()[i].glyph) {
            addGlyph(*glyph);
        } else {
            // An empty quad keeps four vertices for each character, so that vertex indices can be
            // worked out from character indices.
            mesh.AddQuad(Rect::FromPositionSize(pens[i], {}), {}, colorOf(i));
        }
    }
    // Added after all the others so as not to disturb that numbering.
    for (const ShapedText::Glyph& glyph : text.ExtraGlyphs()) {
        if (glyph.character < shown) addGlyph(glyph);
    }
}

}  // namespace Engine
