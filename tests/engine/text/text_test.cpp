/*
 * Checks the text helpers on input where bytes, characters and cultures disagree. Utf8 functions
 * take and return positions counted in characters, whereas Regex reports byte offsets, so the two
 * must not be mixed without conversion. Comparisons go either by code point or by a culture's
 * alphabet, as the StringComparison argument says. Names hash to fixed values and GUIDs follow a
 * fixed shape.
 */
#include <gmock/gmock.h>

#include "engine/text/comparison.hpp"
#include "engine/text/culture.hpp"
#include "engine/text/guid.hpp"
#include "engine/text/name_hash.hpp"
#include "engine/text/regex.hpp"
#include "engine/text/utf8.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;
using enum StringComparison;

TEST(Utf8, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8::Length("Bär🐾"), 4);
    EXPECT_EQ(Utf8::Substring("Bär🐾!", 1, 3), "är🐾");
    EXPECT_EQ(Utf8::Substring("Bär", 2, 9), "r");
    EXPECT_EQ(Utf8::ToUtf16("ä🐾"), u"ä🐾");
    EXPECT_EQ(Utf8::FromUtf16(u"ä🐾"), "ä🐾");
    // A sequence cut off before its last byte decodes to a single replacement character, not one
    // for each stray byte.
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("a\xe2\x82")), "a\ufffd");
    EXPECT_FALSE(Utf8::IsValid("\xc0\x80"));
}

TEST(Utf8, TrimsSplitsAndReplaces) {
    EXPECT_EQ(Utf8::Trim("\u00a0 a b\n"), "a b");
    // ä and ö share their first UTF-8 byte, so trimming by bytes would damage the ö that must
    // stay.
    EXPECT_EQ(Utf8::Trim("äöä", "ä"), "ö");
    EXPECT_EQ(Utf8::Trim("  "), "");
    EXPECT_THAT(Utf8::Split("aä,ö", ",ä"), ElementsAre("a", "", "ö"));
    // Inserted text is not searched again: the first "aa" becomes "aab" and the single "a" left
    // over stays.
    EXPECT_EQ(Utf8::Replace("aaa", "aa", "aab"), "aaba");
}

TEST(Comparison, OrdersByAlphabetOrByCodePoint) {
    EXPECT_EQ(Utf8::Compare("ä", "B", InvariantCulture), -1);
    EXPECT_EQ(Utf8::Compare("a", "B", Ordinal), 1);
    EXPECT_TRUE(Utf8::Equals("BÄR", "bär", OrdinalIgnoreCase));
    EXPECT_FALSE(Utf8::Equals("BAR", "bär", InvariantCultureIgnoreCase));
    EXPECT_TRUE(Utf8::Equals("a\u0308", "ä", InvariantCulture));
}

TEST(Comparison, SearchesByCharacterIndex) {
    for (const StringComparison comparison : {Ordinal, InvariantCulture}) {
        // Both the start index 2 and the result 3 count characters; in bytes the second b is at 9.
        EXPECT_EQ(Utf8::IndexOf("🐾b🐾b", "b", comparison, 2), 3);
        EXPECT_EQ(Utf8::IndexOf("abcb", "b", comparison, 4), -1);
        EXPECT_EQ(Utf8::IndexOf("abc", "", comparison, 3), 3);
        // The matches in "aaa" overlap, so a forward search that stops at the first "aa" would
        // miss the one at the end.
        EXPECT_TRUE(Utf8::EndsWith("🐾aaa", "aa", comparison));
        EXPECT_TRUE(Utf8::EndsWith("a", "", comparison));
        EXPECT_FALSE(Utf8::EndsWith("aB", "b", comparison));
        EXPECT_FALSE(Utf8::StartsWith("ab", "b", comparison));
    }
    EXPECT_TRUE(Utf8::Contains("FoodBowl", "bowl", CurrentCultureIgnoreCase));
}

TEST(Culture, IsFoundByNameAndHasItsOwnCaseRules) {
    EXPECT_TRUE(Culture::Named("de").IsNeutral());
    EXPECT_FALSE(Culture::Named("de-DE").IsNeutral());
    EXPECT_EQ(Culture::Named("de_de").Name(), "de-DE");
    EXPECT_EQ(Culture::Named("de-AT").EnglishLanguageName(), "German");
    EXPECT_THROW(Culture::Named("no such culture"), std::invalid_argument);
    EXPECT_FALSE(Culture::Find("xx-YY"));
    EXPECT_EQ(Culture::Named("tr-TR").ToUpper("i"), "İ");
    // A word in capitals keeps them, an apostrophe does not start a new word, and a hyphen does.
    EXPECT_EQ(Culture::Named("en-US").ToTitleCase("the cAT's UFO-ride"), "The Cat's UFO-Ride");
}

TEST(Regex, MatchesAnyScriptAndReportsByteOffsets) {
    const Regex link("<a href=([^>\\n\\s]+)>(.*?)(</a>)", {.singleLine = true});
    const std::vector<RegexMatch> links = link.Matches("ä <a href=x>1\n2</a><a href=y></a>");
    ASSERT_EQ(links.size(), 2u);
    // The ä takes two bytes and the space one, which puts the match at 3.
    EXPECT_EQ(links[0][0].offset, 3u);
    EXPECT_EQ(links[0][2].value, "1\n2");
    EXPECT_TRUE(Regex("^\\w+ä$", {.ignoreCase = true}).IsMatch("ЖÄ"));
    EXPECT_TRUE(Regex("^$").IsMatch({}));
    // \B keeps a capital at the start of a word from gaining a space.
    EXPECT_EQ(Regex("(\\B[A-Z])").Replace("süßeKatze", " $1"), "süße Katze");
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

TEST(Regex, EscapesAndUnescapes) {
    const std::string text = "a.b (c)\n[ä]{2}\\$";
    EXPECT_EQ(Regex(Regex::Escape(text)).Match("-" + text).value()[0].value, text);
    EXPECT_EQ(Regex::Unescape(Regex::Escape(text)), text);
    EXPECT_THROW(Regex::Unescape("\\u12"), std::invalid_argument);
}

TEST(NameHash, NeverChangesBecauseSavedGamesHoldIt) {
    EXPECT_EQ(NameHash(""), 0);
    // The cast compares the 32 bits as unsigned, because the expected value has its top bit set.
    EXPECT_EQ(static_cast<std::uint32_t>(NameHash("foobar")), 0xbf9cf968);
}

TEST(Guid, IsRandomAndOfVersionFour) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    // A constant would satisfy the pattern above, so two calls must differ.
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace Engine
