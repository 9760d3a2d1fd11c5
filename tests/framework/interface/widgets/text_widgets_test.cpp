/*
 * Checks link text and texts tied to a shared font. Links shows a HyperLinkText, gives it its
 * source and lets a frame pass, so that the text with its colour tags and the link boxes are ready
 * to read. TapBox turns such a box into a tap on the screen, and the tests then look at the opened
 * addresses, the logged errors or the handler's calls. Boxes belong to the text that was laid out,
 * so they have to be fetched again when the text changes.
 */
#include "engine/core/notices.hpp"
#include "engine/host/shell.hpp"
#include "framework/interface/module.hpp"
#include "framework/interface/widgets/hyper_link_text.hpp"
#include "tests/support/test_canvas.hpp"
#include "tests/support/test_input.hpp"

namespace Kavo::UI::Widgets {
namespace {

using testing::ElementsAre;

class TextWidgetsTest : public testing::Test, public Testing::TestCanvas {
public:
    TextWidgetsTest() : TestCanvas({RegisterInterface}) {}

    HyperLinkText& Links(const std::string& text, const std::string& fields = "") {
        Show("- {name: Text, rect: {size: [200, 200]}, HyperLinkText: {" + fields + "}}");
        // The source goes in through SetText and not through the markup, so its characters cannot
        // be taken for YAML.
        Get<HyperLinkText>("Text").SetText(text);
        RunFrames();
        return Get<HyperLinkText>("Text");
    }

    // Boxes are in the text's own coordinates, while a tap needs a point on the screen.
    void TapBox(const Engine::Rect& box) { Testing::Tap(Get("Text").TransformPoint({box.Center(), 0})); }
};

TEST_F(TextWidgetsTest, LinksBecomeColourTagsAndCountCharactersNotBytes) {
    const std::string source = "Größe<a href=pets>für Tiere</a>!";
    const HyperLinkText& plain = Links(source);
    EXPECT_EQ(plain.GetText(), "Größe<color=#0645ADFF>für Tiere</color>!");
    EXPECT_EQ(plain.InternalText(), source);
    // Indices count vertices, four for each character of the tagged text. "Größe" has 5 characters
    // and the colour tag 17, so the link starts at 22 * 4 = 88. Nine more characters end it at 31
    // * 4 - 1 = 123. Counting bytes would go wrong at the umlauts.
    EXPECT_EQ(plain.Hyperlinks().at(0).startIndex, 88);
    EXPECT_EQ(plain.Hyperlinks().at(0).endIndex, 123);

    const HyperLinkText& styled = Links(source, "hyperlinkStyle: BoldAndItalic");
    EXPECT_EQ(styled.GetText(), "Größe<i><b><color=#0645ADFF>für Tiere</color></b></i>!");
    // The two style tags add six characters before the link: 28 * 4 = 112.
    EXPECT_EQ(styled.Hyperlinks().at(0).startIndex, 112);

    // An address with a space in it is not taken as a link, so the source stays as it is.
    EXPECT_EQ(Links("<a href=a b>c</a>").GetText(), "<a href=a b>c</a>");
    EXPECT_EQ(Links("", "text: Typed").GetText(), "");
}

TEST_F(TextWidgetsTest, AWrappedLinkOpensFromEitherLineAndShowsItAtTheNextRebuild) {
    HyperLinkText& text = Links("Please see <a href=https://example.org>our house</a>", "alignment: TopLeft");
    // A copy, so the second box stays usable whatever the first tap does to the text. The link
    // wraps, which gives it one box on each line.
    const std::vector<Engine::Rect> boxes = text.Hyperlinks().at(0).boxes;
    ASSERT_EQ(boxes.size(), 2);
    TapBox(boxes[0]);
    TapBox(boxes[1]);
    // A spot in the top left corner, on the words before the link, which must open nothing.
    TapBox({-90, 80, 10, 10});
    EXPECT_THAT(Service<Engine::Shell>().OpenedUrls(), ElementsAre("https://example.org", "https://example.org"));

    EXPECT_THAT(text.GetText(), testing::HasSubstr("#0645ADFF"));
    // A click alone does not recolour the link. The new colour comes when the text is next
    // rebuilt, which this forces.
    text.SetVerticesDirty();
    RunFrames();
    EXPECT_THAT(text.GetText(), testing::HasSubstr("#663366FF"));
}

TEST_F(TextWidgetsTest, ALinkThatCouldReachWhatTheContentDoesNotShipIsRefusedOnScreen) {
    HyperLinkText& text = Links("<a href=file:///etc/passwd>a</a> <a href=javascript:alert(1)>b</a>");
    TapBox(text.Hyperlinks().at(0).boxes.at(0));
    TapBox(text.Hyperlinks().at(1).boxes.at(0));
    EXPECT_THAT(Service<Engine::Shell>().OpenedUrls(), testing::IsEmpty());
    EXPECT_TRUE(LoggedError("file:///etc/passwd"));
    EXPECT_TRUE(LoggedError("javascript:alert(1)"));
    // Two refused taps leave two notices, and each call to Next takes the following one.
    for (int notice = 0; notice < 2; ++notice)
        EXPECT_THAT(Engine::Notices::Next()->english, testing::HasSubstr("leads neither to a web page"));
}

TEST_F(TextWidgetsTest, AClickHandlerTakesThePlaceOfOpeningAndMayChangeTheText) {
    HyperLinkText& text = Links("<a href=one>first</a>");
    std::vector<std::string> clicked;
    text.CustomClickCallback.Add([&](const std::string& address) {
        text.SetText("<a href=two>second</a> <a href=three>third</a>");
        // Reads the address after the text has been replaced, so the string handed to the handler
        // must outlive the links it came from.
        clicked.push_back(address);
    });
    TapBox(text.Hyperlinks().at(0).boxes.at(0));
    // Fetches the boxes anew: index 1 exists only in the text that the first click put in.
    TapBox(text.Hyperlinks().at(1).boxes.at(0));
    EXPECT_THAT(clicked, ElementsAre("one", "three"));
    // The finished click must not mark the link that now stands in the old one's place.
    EXPECT_FALSE(text.Hyperlinks()[0].clicked);
    EXPECT_THAT(Service<Engine::Shell>().OpenedUrls(), testing::IsEmpty());
}

TEST_F(TextWidgetsTest, TextsFollowTheirReferenceFontWhileEnabled) {
    AddFile("font.yaml", "{type: ReferenceFont, font: DejaVu Serif}");
    Show(
        "- {name: A, AdvancedText: {referenceFont: font.yaml}}\n- {name: B, AdvancedText: {referenceFont: font.yaml}}");
    AdvancedText& a = Get<AdvancedText>("A");
    AdvancedText& b = Get<AdvancedText>("B");
    const auto reference = a.GetReferenceFont();

    b.SetEnabled(false);
    // Both texts use the same reference, so one change is meant for both, but the disabled one
    // keeps its old font until it is enabled again.
    reference->SetFont({"DejaVu Sans"});
    EXPECT_EQ(a.GetFont().family, "DejaVu Sans");
    EXPECT_EQ(b.GetFont().family, "DejaVu Serif");
    b.SetEnabled(true);
    EXPECT_EQ(b.GetFont().family, "DejaVu Sans");

    a.SetReferenceFont(nullptr);
    reference->SetFont({});
    // Without a reference the text keeps the last font it was given and no longer follows changes.
    EXPECT_EQ(a.GetFont().family, "DejaVu Sans");
}

}  // namespace
}  // namespace Kavo::UI::Widgets
