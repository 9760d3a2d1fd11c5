/*
 * Shapes a string once, then measures it for the layout and lays it out into glyph quads at the
 * size in use. The shaped text is kept until Reshape drops it, and is built again when next asked
 * for. The frame is gathered afresh on each call, so that it follows the current rectangle.
 */
#include "engine/ui/text.hpp"

#include "engine/assets/content_reader.hpp"
#include "engine/core/application.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/text/glyph_atlas.hpp"
#include "engine/ui/text/text_layout.hpp"

namespace Engine {

void Font::Describe(Type<Font>& type) {
    type.Field("family", &Font::family).Field("weight", &Font::weight);
    type.Reader([](Font& font, const ContentNode& node, ContentReader& reader) {
        // A plain scalar is taken as the family, leaving the weight as it was.
        node.IsScalar() ? reader.Read(node, font.family) : reader.ReadFields(node, font);
    });
}

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("wrap", &Text::wrap)
        .Field("truncate", &Text::truncate)
        .Field("balance", &Text::balance)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize);
}

void Text::SetText(std::string value) {
    if (Change(text, std::move(value))) Reshape();
}

void Text::SetFont(Font value) {
    if (Change(font, std::move(value))) Reshape();
}

void Text::SetRichText(bool value) {
    if (Change(richText, value)) Reshape();
}

void Text::SetWrap(bool value) {
    // Wrapping is applied when lines are broken, not when text is shaped, so the shaped text is
    // kept.
    if (Change(wrap, value)) SetAllDirty();
}

int Text::FontSizeUsed() const {
    // With best fit, `fontSize` and `minSize` are the bounds handed to the search; otherwise a
    // size below 1 counts as 1.
    return bestFit ? BestFitSize(Shaped(), Frame(), minSize, fontSize) : std::max(fontSize, 1);
}

std::vector<Vector2> Text::PenPositions() const { return TextLayout(Shaped(), Frame(), FontSizeUsed()).Pens(); }

Handle<Texture> Text::MainTexture() const { return Service<GlyphAtlas>().GetTexture(); }

LayoutSizes Text::Measure(LayoutAxis axis) const {
    // Measures at the written size even with best fit, and the floor of 1 keeps the division below
    // valid.
    const float size = std::max(fontSize, 1);
    const bool wraps = wrap && axis == Vertical;
    // Line breaking works in ems: a width of 200 at size 20 allows 10 ems. The preferred width is
    // taken unwrapped; the height depends on the rectangle's current width when wrapping.
    const auto lines = Shaped().BreakLines(wraps ? Frame().rect.width / size : ShapedText::Unbounded);
    const float ems = axis == Horizontal ? WidestLine(lines) : Shaped().Height(lines.size(), lineSpacing);
    return {.preferred = std::ceil(ems * size)};
}

void Text::PopulateMesh(MeshBuilder& builder) {
    TextLayout(Shaped(), Frame(), FontSizeUsed()).AddQuads(builder, Service<GlyphAtlas>(), GetColor(), PixelsPerUnit());
}

void Text::Reshape() {
    shaped.reset();
    SetAllDirty();
}

const ShapedText& Text::Shaped() const {
    if (!shaped) {
        const auto parse = richText ? ParseRichText : ParsePlainText;
        // Text, font, style and rich text go into shaping, so a change to one of these needs
        // Reshape. The font size does not.
        shaped = std::make_shared<ShapedText>(Service<FontLibrary>(), font, parse(Utf8::Decode(text), fontStyle));
    }
    return *shaped;
}

TextFrame Text::Frame() const {
    return {GetRectTransform().GetRect(), alignment, lineSpacing, wrap, truncate, balance};
}

}  // namespace Engine
