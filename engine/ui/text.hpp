#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/text/font.hpp"

namespace Engine {

class ShapedText;
struct TextFrame;

// Its mesh has four vertices for each character, in order, those of <b>, <i> and <color=#rrggbb> tags included.
class Text : public Graphic, public ILayoutElement {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return text; }
    virtual void SetText(std::string value);
    const Font& GetFont() const { return font; }
    void SetFont(Font value);
    int FontSize() const { return fontSize; }
    void SetRichText(bool value);
    void SetWrap(bool value);

    // With best fit the size shrinks from the font size, as far as the minimum, until the text fits its rectangle.
    bool BestFit() const { return bestFit; }
    int BestFitMaxSize() const { return fontSize; }
    int FontSizeUsed() const;

    // Where on its baseline each character begins, and then where the last one ends.
    std::vector<Vector2> PenPositions() const;

    Handle<Texture> MainTexture() const override;
    bool SnapsToPixels() const override { return true; }
    // The preferred width is that of the longest unwrapped line; the height is what the present width takes.
    LayoutSizes Measure(LayoutAxis axis) const override;

    void OnFieldsSet() override { Reshape(); }

protected:
    void PopulateMesh(MeshBuilder& builder) override;

private:
    void Reshape();
    const ShapedText& Shaped() const;
    TextFrame Frame() const;

    std::string text;
    Font font;
    int fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;
    bool truncate = false;
    bool balance = false;
    bool bestFit = false;
    int minSize = 10;

    mutable std::shared_ptr<const ShapedText> shaped;
};

}  // namespace Engine
