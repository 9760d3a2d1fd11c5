/*
 * Turns numbers into text and back with a culture's separators. FormatNumber settles NaN,
 * infinities and negative zero, then goes by letter or by pattern; the ICU formatters end in
 * Render, while exponent and general formats go through fmt and Localize. FormatComposite hands
 * each braced item to FillItem, which comes back to FormatNumber for numeric arguments. ParseFloat
 * and ParseCurrency work the other way: Delocalize restores the plain form and ReadWhole accepts
 * it only if every byte is used.
 */
#include "engine/text/format.hpp"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numberformatter.h>

#include <cctype>
#include <charconv>
#include <utility>

#include "engine/text/comparison.hpp"
#include "engine/text/icu.hpp"
#include "engine/text/utf8.hpp"

namespace Engine {
namespace {

using icu::number::LocalizedNumberFormatter;
using icu::number::Precision;

template <class T>
std::optional<T> ReadWhole(std::string_view text) {
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the end and an overflowing value sets the error; both give nothing, as
    // does empty text.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

[[noreturn]] void RefuseFormat(std::string_view format) {
    throw std::invalid_argument(fmt::format("The format \"{}\" is not valid here", format));
}

// Every culture writes the digits 0 to 9, so that what is written can be read back.
icu::Locale NumberLocale(const Culture& culture) {
    icu::Locale locale = Icu::LocaleOf(culture);
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    return locale;
}

icu::DecimalFormatSymbols SymbolsOf(const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    return {NumberLocale(culture), status};
}

struct Separators {
    std::string decimal = ".";
    std::string group = ",";
};

Separators SeparatorsOf(const Culture& culture) {
    if (culture == Culture::Invariant()) return {};
    const icu::DecimalFormatSymbols symbols = SymbolsOf(culture);
    return {Icu::ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
            Icu::ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol))};
}

// Gives a number that was written with a point and an "e" the culture's look.
std::string Localize(std::string_view plain, const Culture& culture) {
    const std::string text = Utf8::Replace(plain, "e", "E");
    return text.find('.') == text.npos ? text : Utf8::Replace(text, ".", SeparatorsOf(culture).decimal);
}

// The reverse, for std::from_chars.
std::string Delocalize(std::string_view text, const Culture& culture) {
    const auto [decimal, group] = SeparatorsOf(culture);
    const std::size_t point = text.find(decimal);
    // Group separators count only before the decimal one: with German separators "1.234,5" becomes
    // "1234" and then "1234.5". Without a decimal separator, `point` is npos and the whole text is
    // taken.
    std::string plain = Utf8::Replace(text.substr(0, point), group, "");
    // Where the culture groups with a special space, such as a no-break space, an ordinary typed
    // space is accepted too.
    if (Utf8::Trim(group).empty()) std::erase(plain, ' ');
    // A point left over here is neither the culture's decimal nor its group separator, and
    // std::from_chars would take it for a decimal point. The empty result makes ReadWhole refuse
    // the text.
    if (plain.find('.') != plain.npos) return {};
    return point == text.npos ? plain : plain.append(".").append(text.substr(point + decimal.size()));
}

// Visits the type actually held, so 0.1f gives "0.1" and not the longer digits of its value as a
// double.
std::string Shortest(Number number) {
    return std::visit([](auto value) { return fmt::to_string(value); }, number);
}

double ToDouble(Number number) {
    return std::visit([](auto value) { return static_cast<double>(value); }, number);
}

// From the shortest digits, so that 0.285f rounds as the 0.285 it was meant to be.
std::string Render(const LocalizedNumberFormatter& formatter, Number number) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string digits = Shortest(number);
    // UNUM_SIGN_NEGATIVE drops the sign of a result that rounds to zero: -0.001 with two decimals
    // gives "0.00", not "-0.00".
    const icu::UnicodeString text = formatter.roundingMode(UNUM_ROUND_HALFUP)
                                        .sign(UNUM_SIGN_NEGATIVE)
                                        .formatDecimal(digits, status)
                                        .toString(status);
    Icu::Check(status, digits);
    return Icu::ToUtf8(text);
}

std::string FormatByPattern(Number number, std::string_view pattern, const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormat format(Icu::FromUtf8(pattern), SymbolsOf(culture), status);
    // The formatter belongs to `format`, which must therefore live until Render is done. It is
    // null after a failure, so the check has to come before it is used.
    const LocalizedNumberFormatter* formatter = format.toNumberFormatter(status);
    Icu::Check(status, pattern);
    return Render(*formatter, number);
}

std::string FormatCurrency(Number number, std::optional<int> digits, const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString code = SymbolsOf(culture).getSymbol(icu::DecimalFormatSymbols::kIntlCurrencySymbol);
    const auto formatter = icu::number::NumberFormatter::withLocale(NumberLocale(culture))
                               .unit(icu::CurrencyUnit(Icu::ToUtf8(code), status));
    // Without a digit count the currency decides: two decimals for the euro, none for the yen.
    return Render(digits ? formatter.precision(Precision::fixedFraction(*digits)) : formatter, number);
}

// Two decimals unless told otherwise. The grouping strategy separates thousands from 1000 up, even
// in locales that by default leave four digits together.
LocalizedNumberFormatter WithDecimals(std::optional<int> digits, const Culture& culture) {
    return icu::number::NumberFormatter::withLocale(NumberLocale(culture))
        .precision(Precision::fixedFraction(digits.value_or(2)))
        .grouping(UNUM_GROUPING_ON_ALIGNED);
}

std::string FormatInteger(std::int64_t value, char letter, int digits) {
    // The width includes the sign, so a negative number gets one more column: -5 with three digits
    // becomes "-005".
    if (letter == 'D' || letter == 'd') return fmt::format("{:0{}}", value, digits + (value < 0));
    // Negative numbers show their two's complement in the narrower width that holds them: -1 gives
    // "ffffffff", not sixteen digits, while -3000000000 needs all 64 bits.
    const bool fits32Bits = value == static_cast<std::int32_t>(value);
    const std::uint64_t bits = fits32Bits ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
    return letter == 'X' ? fmt::format("{:0{}X}", bits, digits) : fmt::format("{:0{}x}", bits, digits);
}

// None for a letter that has no meaning for the number.
std::optional<std::string> FormatByLetter(Number number, char letter, std::optional<int> digits,
                                          const Culture& culture) {
    switch (std::toupper(letter)) {
        case 'N': return Render(WithDecimals(digits, culture), number);
        case 'F': return Render(WithDecimals(digits, culture).grouping(UNUM_GROUPING_OFF), number);
        case 'C': return FormatCurrency(number, digits, culture);
        case 'P':
            // The percent unit only adds the sign, so the scale must multiply by 100: 0.5 becomes
            // 50.
            return Render(
                WithDecimals(digits, culture).unit(icu::NoUnit::percent()).scale(icu::number::Scale::powerOfTen(2)),
                number);
        case 'E': return Localize(fmt::format("{:.{}e}", ToDouble(number), digits.value_or(6)), culture);
        case 'G':
            // An absent count compares as less than 0, so "G" and "G0" both give the shortest
            // text.
            return Localize(digits > 0 ? fmt::format("{:.{}g}", ToDouble(number), *digits) : Shortest(number), culture);
        case 'D':
        case 'X':
            // A float or double falls through to the empty result, which FormatNumber turns into
            // an exception.
            if (const auto* integer = std::get_if<std::int64_t>(&number))
                return FormatInteger(*integer, letter, digits.value_or(1));
    }
    return std::nullopt;
}

// A format given for a text argument is ignored.
std::string TextOf(const std::string& text, std::string_view, const Culture&) { return text; }

std::string TextOf(Number number, std::string_view format, const Culture& culture) {
    return FormatNumber(number, format, culture);
}

// Removes a separator and all that follows it from the text, and returns what followed.
std::optional<std::string_view> CutTail(std::string_view& text, char separator) {
    const std::size_t place = text.find(separator);
    if (place == text.npos) return std::nullopt;
    return std::exchange(text, text.substr(0, place)).substr(place + 1);
}

// `item` is what stands between the braces.
std::string FillItem(std::string_view item, const std::vector<FormatArgument>& arguments, const Culture& culture) {
    constexpr int WidestColumn = 1000;
    std::string_view head = item;
    // The colon is cut first, so that a comma inside a format such as "#,##0" is not taken for a
    // width. "0,8:N2" splits into index 0, width 8 and format "N2".
    const std::string_view format = CutTail(head, ':').value_or("");
    const std::optional<int> width = ParseInt(CutTail(head, ',').value_or("0"));
    // An unreadable index becomes -1 and is refused below with those out of range.
    const int index = ParseInt(head).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments) || !width || *width > WidestColumn || *width < -WidestColumn) {
        RefuseFormat(fmt::format("{{{}}}", item));
    }

    const std::string text =
        std::visit([&](const auto& value) { return TextOf(value, format, culture); }, arguments[index]);
    // Counted in characters, so accented letters do not upset the columns. Text wider than the
    // column is kept whole, and a negative width puts the padding on the right.
    const std::string padding(std::max(0, std::abs(*width) - Utf8::Length(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatNumber(Number number, std::string_view format, const Culture& culture) {
    const double value = ToDouble(number);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // fmt would write "-0" for the exponent and general formats.
    if (value == 0 && std::signbit(value)) number = 0.0;
    if (format.empty()) format = "G";

    // One letter and at most two digits, such as "N2" or "F10"; anything else is treated as a
    // pattern.
    const bool isLetterCode = format.size() <= 3 && std::isalpha(static_cast<unsigned char>(format[0])) &&
                              format.find_first_not_of("0123456789", 1) == format.npos;
    if (!isLetterCode) return FormatByPattern(number, format, culture);
    // With no digits after the letter, ReadWhole gets empty text and returns nothing, which
    // selects the letter's default.
    if (auto text = FormatByLetter(number, format[0], ReadWhole<int>(format.substr(1)), culture)) return *text;
    RefuseFormat(format);
}

std::string FormatComposite(std::string_view format, const std::vector<FormatArgument>& arguments,
                            const Culture& culture) {
    std::string result;
    for (std::string_view rest = format; !rest.empty();) {
        std::size_t used = 1;
        // Doubled braces are tested before items, so "{{0}}" gives "{0}" and does not look up an
        // argument.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest[0];
            used = 2;
        } else if (rest[0] != '{' && rest[0] != '}') {
            result += rest[0];
        } else {
            const std::size_t close = rest.find('}');
            // A position of 0 means a closing brace without an opening one, npos an opening brace
            // that is not closed.
            if (close == 0 || close == rest.npos) RefuseFormat(format);
            result += FillItem(rest.substr(1, close - 1), arguments, culture);
            used = close + 1;
        }
        rest.remove_prefix(used);
    }
    return result;
}

std::string FormatBool(bool value) { return value ? "True" : "False"; }

std::string ToString(Vector2 vector) { return fmt::format("({}, {})", vector.x, vector.y); }

std::string ToString(Vector3 vector) { return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z); }

std::string ToString(Quaternion rotation) {
    return fmt::format("({}, {}, {}, {})", rotation.x, rotation.y, rotation.z, rotation.w);
}

std::string ToString(Color color) { return ToHex(color); }

std::optional<bool> ParseBool(std::string_view text) {
    for (const bool value : {false, true}) {
        // Compares with what FormatBool writes, so the two stay in step; " TRUE " is accepted.
        if (Utf8::Equals(Utf8::Trim(text), FormatBool(value), StringComparison::OrdinalIgnoreCase)) return value;
    }
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) { return ReadWhole<int>(Utf8::Trim(text)); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ReadWhole<std::int64_t>(Utf8::Trim(text)); }

std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
    return ReadWhole<float>(Delocalize(Utf8::Trim(text), culture));
}

std::optional<double> ParseCurrency(std::string_view text, const Culture& culture) {
    std::string amount = Utf8::Trim(text);
    // Takes the affix off one end, the front first, and trims again so that the next affix is
    // found behind any space.
    const auto takeOff = [&amount](std::string_view affix) {
        const bool leads = amount.starts_with(affix);
        if (!leads && !amount.ends_with(affix)) return false;
        amount = Utf8::Trim(amount.erase(leads ? 0 : amount.size() - affix.size(), affix.size()));
        return true;
    };

    const std::string symbol = Icu::ToUtf8(SymbolsOf(culture).getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
    // The symbol may stand outside or inside the sign: "$-5" loses it here, "-$5" only after the
    // sign has gone.
    const bool hadSymbol = takeOff(symbol);
    // Both ends are tested before either is removed, so a lone parenthesis stays and fails the
    // digit check.
    const bool inParentheses = amount.starts_with('(') && amount.ends_with(')') && takeOff("(") && takeOff(")");
    // At most one mark of negation is taken: "(-5)" keeps its minus and is refused below. U+2212
    // is the typographic minus sign.
    const bool isNegative = inParentheses || takeOff("-") || takeOff("\u2212");
    if (!isNegative) takeOff("+");
    if (!hadSymbol) takeOff(symbol);

    const std::string digits = Delocalize(amount, culture);
    // Keeps out exponents, further signs and words such as "inf", which std::from_chars would
    // accept.
    if (digits.find_first_not_of("0123456789.") != digits.npos) return std::nullopt;
    return ReadWhole<double>(isNegative ? "-" + digits : digits);
}

}  // namespace Engine
