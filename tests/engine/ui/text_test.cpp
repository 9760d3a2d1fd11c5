/*
 * Checks text through its mesh and pen positions: which characters are drawn, where lines break,
 * and how font size, fallback fonts and the glyph atlas behave. The helpers count characters of
 * the source text, tags included, so the indices in the tests are places in the string and not in
 * what is seen.
 */
#include "engine/ui/text.hpp"

#include "engine/ui/text/font_library.hpp"
#include "tests/support/test_canvas.hpp"

namespace Engine {
namespace {

class TextTest : public testing::Test, public Testing::TestCanvas {
public:
    Text& Label(const std::string& fields, Vector2 size = {400, 200}) {
        Show(fmt::format("- {{name: Label, rect: {{size: [{}, {}]}}, Text: {{{}}}}}", size.x, size.y, fields));
        return Get<Text>("Label");
    }

    // Undrawn characters have their four vertices too, as an empty quad, which keeps this offset
    // valid after tags and spaces.
    static Rect QuadOf(const Text& text, int character) {
        return BoundsOf(std::span(text.GetMesh().vertices).subspan(4 * character, 4));
    }

    // The characters that begin a line, the first aside.
    static std::vector<int> Breaks(const Text& text) {
        const std::vector<Vector2> pens = text.PenPositions();
        std::vector<int> breaks;
        for (size_t i = 1; i < pens.size(); ++i) {
            // Characters of one line share a pen height, so a change in y marks a new line.
            if (pens[i].y != pens[i - 1].y) breaks.push_back(i);
        }
        return breaks;
    }
};

TEST_F(TextTest, GivesEveryCharacterFourVerticesAndDrawsNoTags) {
    const Text& text = Label(R"(text: "ä<color=#f008>fi</color> <b", color: [0, 0, 1, 0.5])");
    ASSERT_EQ(text.GetMesh().vertices.size(), 4 * 27);
    std::vector<int> drawn;
    for (int i = 0; i < 27; ++i) {
        if (!QuadOf(text, i).IsEmpty()) drawn.push_back(i);
    }
    // The opening tag takes places 1 to 13 and the closing one 16 to 23; 24 is a space. The
    // unfinished "<b" is no tag and is drawn.
    EXPECT_THAT(drawn, testing::ElementsAre(0, 14, 15, 25, 26));
    // The tag's alpha of 0x88, or 136, is multiplied by the text's 0.5, while its colour replaces
    // the blue.
    EXPECT_EQ(text.GetMesh().vertices[4 * 14].color, Color32(255, 0, 0, 68));
    EXPECT_EQ(text.GetMesh().vertices[4 * 26].color, Color32(0, 0, 255, 128));
}

TEST_F(TextTest, BoldAndItalicShowEvenWhereTheFamilyHasNeither) {
    const Text& text = Label(R"(text: "l<b>l</b><i>l</i>l", fontSize: 80)");
    EXPECT_GT(QuadOf(text, 4).width, QuadOf(text, 0).width + 1);
    EXPECT_GT(QuadOf(text, 12).width, QuadOf(text, 0).width + 5);
    EXPECT_EQ(QuadOf(text, 17).width, QuadOf(text, 0).width);
}

TEST_F(TextTest, WrapsAtSpacesBeforeHyphensAndSlashesAtNewLinesAndSplitsOnlyWhatCannotFit) {
    // Five of the wide letters fit on a line. In "m mm-mm" the break comes at the space, though
    // one after the hyphen would fill the line better. The 4 after the last newline is the pen
    // past the end of the text.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"mmm mmm", {4}}, {"mmm-mmm", {4}}, {"mmm   mmm", {6}}, {"i\\ni\\n", {2, 4}},     {"mmmmmmm", {5}},
        {"i i i", {}},    {"m mm-mm", {2}}, {"m mm/mm", {2}},   {"m mm-mm mm-mm", {2, 8}}};
    for (const auto& [text, breaks] : cases) {
        EXPECT_EQ(Breaks(Label("fontSize: 20, text: \"" + text + "\"", {100, 200})), breaks) << text;
    }
    EXPECT_THAT(Breaks(Label("text: mmm mmm, wrap: false", {10, 10})), testing::IsEmpty());
    // One line fits, and it keeps its trailing space: four characters.
    EXPECT_EQ(Label("text: mmm mmm, fontSize: 20, truncate: true", {100, 30}).GetMesh().vertices.size(), 4 * 4);
}

TEST_F(TextTest, BalancedLinesAreAsFewAsGreedyOnesAndNoWordIsLeftAlone) {
    const float firstLine = Label("text: Drag the brush through the, fontSize: 20").Measure(Horizontal).preferred;
    const Vector2 frame(firstLine + 2, 200);
    const std::string words = "fontSize: 20, text: Drag the brush through the fur.";
    // Greedy wrapping leaves "fur." alone, at 27.
    EXPECT_THAT(Breaks(Label(words, frame)), testing::ElementsAre(27));
    const std::vector<int> balanced = Breaks(Label(words + ", balance: true", frame));
    ASSERT_EQ(balanced.size(), 1);
    // Between 9 and 20 just one word begins, "through" at 15.
    EXPECT_THAT(balanced[0], testing::AllOf(testing::Gt(9), testing::Lt(20)));
    EXPECT_THAT(Breaks(Label("fontSize: 20, text: Hay, balance: true")), testing::IsEmpty());
}

TEST_F(TextTest, BestFitShrinksALongWordRatherThanSplitIt) {
    Text& text = Label("text: Meerschweinchen, bestFit: true, fontSize: 60", {200, 200});
    EXPECT_THAT(Breaks(text), testing::IsEmpty());
    EXPECT_NEAR(BoundsOf(text.GetMesh().vertices).width, 195, 8);
    text.SetText("Hi");
    EXPECT_EQ(text.FontSizeUsed(), 60);
    text.SetText(std::string(2000, 'm'));
    // The size stops at 10, even though so long a text still overflows.
    EXPECT_EQ(text.FontSizeUsed(), 10);
}

TEST_F(TextTest, TakesMissingCharactersAndFamiliesFromOtherFonts) {
    FontLibrary& fonts = Service<FontLibrary>();
    EXPECT_FALSE(fonts.Face({}, FontStyle::Normal).Covers(U'Ж'));
    EXPECT_TRUE(fonts.FaceFor({}, FontStyle::Normal, U'Ж').Covers(U'Ж'));
    EXPECT_FALSE(QuadOf(Label("text: a, font: No Such Family"), 0).IsEmpty());
}

TEST_F(TextTest, StaysOnTheLiveAtlasWhenAnotherTextFillsIt) {
    Show(R"(
- {name: Small, Text: {text: a}}
- {name: Huge, Text: {fontSize: 390}})");
    const Text& small = Get<Text>("Small");
    const Handle<Texture> first = small.MainTexture();
    const Vector2 uv = small.GetMesh().vertices[2].uv;
    Get<Text>("Huge").SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    RunFrames();
    // The small text was not touched, yet texture and coordinates must change together, or it
    // would draw from the wrong place.
    EXPECT_NE(small.MainTexture(), first);
    EXPECT_NE(small.GetMesh().vertices[2].uv, uv);
}

}  // namespace
}  // namespace Engine
