/*
 * Pins down how numbers become text and how text becomes values again, naming the culture wherever
 * separators or symbols matter. A broken format string throws std::invalid_argument, while
 * unreadable input text yields a result that tests false. The two directions meet in a round trip
 * from FormatNumber to ParseFloat.
 */
#include "engine/text/format.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(FormatNumber, FollowsTheFormatAndTheCulture) {
    const struct {
        Number number;
        const char *format, *culture, *expected;
    } cases[] = {
        {1234567, "N0", "en-US", "1,234,567"},
        {1234567, "N0", "de-DE", "1.234.567"},
        {2.5f, "N0", "en-US", "3"},
        {-0.2f, "N0", "en-US", "0"},
        {1234.285f, "F2", "de-DE", "1234,29"},
        {1e20f, "F0", "en-US", "100000000000000000000"},
        {1234.5f, "C", "en-US", "$1,234.50"},
        {1234.5f, "C", "de-DE", "1.234,50\u00a0€"},
        {0.256f, "P0", "en-US", "26%"},
        {-7, "D3", "en-US", "-007"},
        {-1, "X", "en-US", "FFFFFFFF"},
        {0.1f, "", "de-DE", "0,1"},
        {1e-7f, "", "en-US", "1E-07"},
        {3.0f, "", "en-US", "3"},
        {5, "00", "ar-EG", "05"},
        {120.0, "00", "en-US", "120"},
        {1234.567, "#,##0.##", "de-DE", "1.234,57"},
        {NAN, "N0", "en-US", "NaN"},
    };
    // 2.5 gives 3 rather than the even 2, a value rounded to zero drops its minus sign, and "00"
    // sets a minimum of digits, so 120 stays whole.
    for (const auto& [number, format, culture, expected] : cases) {
        EXPECT_EQ(FormatNumber(number, format, Culture::Named(culture)), expected) << format << " in " << culture;
    }
    EXPECT_EQ(FormatNumber(1234, "N1", Culture::Invariant()), "1,234.0");
    EXPECT_EQ(FormatNumber(2, "C", Culture::Invariant()), "¤\u00a02.00");
    EXPECT_THROW(FormatNumber(1.5f, "D3"), std::invalid_argument);
}

TEST(FormatComposite, FillsPlaceholdersAndRefusesBrokenOnes) {
    const Culture culture = Culture::Invariant();
    // Width counts characters, not bytes: the two-byte ä gets two spaces, on the left for 3 and on
    // the right for -3. Doubled braces give literal ones.
    EXPECT_EQ(FormatComposite("{1}:{0:00} {{{2,3}|{2,-3}}}", {5, 1.5f, "ä"}, culture), "1.5:05 {  ä|ä  }");
    for (const char* format : {"{1}", "{0", "}", "{}", "{-1}", "{0,x}", "{0,999999999}"}) {
        EXPECT_THROW(FormatComposite(format, {1}, culture), std::invalid_argument) << format;
    }
}

TEST(Parse, ReadsWholeValuesOnly) {
    const Culture german = Culture::Named("de-DE"), american = Culture::Named("en-US");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1.5", "12a", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_EQ(ParseBool(" tRUE"), true);
    EXPECT_FALSE(ParseBool("1"));
    EXPECT_EQ(ParseFloat("-1.234,5", german), -1234.5f);
    // The empty format must write enough digits to identify this float exactly, or the comparison
    // fails.
    EXPECT_EQ(ParseFloat(FormatNumber(1.2345678e-9f, "", german), german), 1.2345678e-9f);
    EXPECT_FALSE(ParseFloat("1.5", Culture::Named("fr-FR")));

    EXPECT_EQ(ParseCurrency("($1,234.50)", american), -1234.5);
    EXPECT_EQ(ParseCurrency("-$2", american), -2);
    // A plain space before the symbol is accepted, although FormatNumber writes U+00A0 there.
    EXPECT_EQ(ParseCurrency("1.234,50 €", german), 1234.5);
    for (const char* text : {"€2", "$", "$1e3", "(1", "--1"}) EXPECT_FALSE(ParseCurrency(text, american)) << text;
}

}  // namespace
}  // namespace Engine
