#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/ui/text/font.hpp"

namespace Engine {

// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    uint32_t index = 0;
    // The position, in the shaped text, of the first character that the glyph stands for.
    uint32_t cluster = 0;
    float advance = 0;
    Vector2 offset;
};

struct GlyphBitmap {
    // From the pen to the bottom left corner, in pixels.
    glm::ivec2 bearing;
    glm::ivec2 size;
    // Rows from the bottom up.
    std::vector<uint8_t> coverage;
};

// In ems; both ascent and descent are positive.
struct LineMetrics {
    float ascent = 0;
    float descent = 0;
    float gap = 0;
};

// One font file in one style. A weight or a slant that the file lacks is synthesised.
class FontFace {
public:
    virtual ~FontFace() = default;

    virtual const std::string& File() const = 0;
    virtual LineMetrics Metrics() const = 0;
    virtual bool Covers(char32_t character) const = 0;
    virtual std::vector<ShapedGlyph> Shape(std::u32string_view text) const = 0;
    // `shift` moves the outline right by a fraction of a pixel.
    virtual GlyphBitmap Rasterize(uint32_t glyph, float pixelSize, float shift) const = 0;
};

// The fonts installed on the system. Faces live as long as the library.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    // The closest installed face. Throws when the system has no font at all.
    const FontFace& Face(const Font& font, FontStyle style);
    // The closest face that can draw the character, or the font's own face when none can.
    const FontFace& FaceFor(const Font& font, FontStyle style, char32_t character);
    // For each character, whether a line may begin with it.
    std::vector<bool> BreakOpportunities(std::u32string_view text);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Engine
