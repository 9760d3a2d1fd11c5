#pragma once

#include <vector>

#include "engine/ui/alignment.hpp"
#include "engine/ui/mesh_builder.hpp"
#include "engine/ui/text/shaped_text.hpp"

namespace Engine {

class GlyphAtlas;

struct TextFrame {
    Rect rect;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1;
    bool wrap = true;
    // Lines that do not fit below each other are left out; the first always stays.
    bool truncate = false;
    // Wrapped lines are made as even as the breaks let them be, still as few: no word is left alone on the last.
    bool balance = false;
};

// The largest size in the range at which the text fits the frame with no word split, or else the smallest.
int BestFitSize(const ShapedText& text, const TextFrame& frame, int minSize, int maxSize);

// A shaped text set into a frame at one size.
class TextLayout {
public:
    TextLayout(const ShapedText& text, const TextFrame& frame, float fontSize);

    // Where on its baseline each character that is shown begins, and then where the last one ends.
    const std::vector<Vector2>& Pens() const { return pens; }
    // One quad for each character that is shown; a quad of no size for mark-up and spaces.
    void AddQuads(MeshBuilder& mesh, GlyphAtlas& atlas, Color color, float pixelsPerUnit) const;

private:
    const ShapedText& text;
    float fontSize;
    std::vector<Vector2> pens;
};

}  // namespace Engine
