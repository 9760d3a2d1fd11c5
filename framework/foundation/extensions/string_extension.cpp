/*
 * Provides text helpers over the engine's UTF-8, regular expression, culture and hash functions.
 * The Substitute overloads share one placeholder replacement, and StripComments and GetComments
 * are two halves of a single split. Nothing here keeps state between calls. The TryParse functions
 * report unreadable input with an empty optional, and ParseVersion turns that into an exception.
 */
#include "framework/foundation/extensions/string_extension.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/text/regex.hpp"
#include "engine/text/utf8.hpp"
#include "framework/foundation/localization/localizer.hpp"

namespace Kavo::Extensions::StringExtension {
namespace {

namespace Utf8 = Engine::Utf8;
using Engine::Regex;
using Engine::StringComparison;

void WarnIfEmpty(std::string_view text) {
    if (text.empty()) Engine::Log::Warning("Trying to substitute string values on an empty string!");
}

// Doubled braces in the format string stand for literal ones, so the key "name" searches for
// "{name}", while "{name}" is taken as it is.
std::string ReplacePlaceholder(std::string_view text, std::string_view key, std::string_view value) {
    const bool hasBraces = key.starts_with('{') && key.ends_with('}');
    return Utf8::Replace(text, hasBraces ? std::string(key) : fmt::format("{{{}}}", key), value);
}

struct CommentedText {
    std::string text;
    std::string comments;
};

// Every localized text is looked up through this, so it does without a regular expression.
CommentedText SplitComments(std::string_view rest) {
    CommentedText result;
    for (std::size_t open = rest.find("/*"); open != rest.npos; open = rest.find("/*")) {
        const std::size_t close = rest.find("*/", open + 2);
        // A comment that is not closed stays in the text, opening mark included.
        if (close == rest.npos) break;
        result.text += rest.substr(0, open);
        result.comments += fmt::format("{}\n", rest.substr(open, close + 2 - open));
        rest.remove_prefix(close + 2);
    }
    result.text += rest;
    return result;
}

}  // namespace

std::string Substitute(std::string_view text, std::string_view key, std::string_view value) {
    WarnIfEmpty(text);
    return ReplacePlaceholder(text, key, value);
}

std::string Substitute(std::string_view text, std::string_view key, Engine::Number value) {
    return Substitute(text, key, Engine::FormatNumber(value));
}

std::string Substitute(std::string_view text, const Dictionary<std::string, std::string>& values) {
    // Warns once for the whole set, because the loop calls ReplacePlaceholder and not the overload
    // that warns.
    WarnIfEmpty(text);
    std::string result(text);
    for (const auto& [key, value] : values) result = ReplacePlaceholder(result, key, value);
    return result;
}

std::string ToMD5(std::string_view text) {
    // The format applies to each byte, and the zero padding keeps two digits for small ones: 10
    // becomes "0a".
    return fmt::format("{:02x}", fmt::join(Engine::Md5(Engine::AsBytes(text)), ""));
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(text, part, StringComparison::OrdinalIgnoreCase);
}

bool EqualsIgnoreCase(std::string_view text, std::string_view other) {
    return Utf8::Equals(text, other, StringComparison::OrdinalIgnoreCase);
}

bool IsEmailAddress(std::string_view text) { return Regex(R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$)").IsMatch(text); }

int CountWords(std::string_view text) {
    // The first pattern counts runs without blanks, the second single characters from U+3001 up. A
    // run of two such characters therefore gives 1 + 2 = 3.
    return static_cast<int>(Regex(R"([\S]+)").Matches(text).size() +
                            Regex(R"([\u3001-\U0010FFFF])").Matches(text).size());
}

int CountWordsFast(std::string_view text) {
    // Decoding first makes each step a whole character, so the neighbour at i - 1 is not a stray
    // byte.
    const std::u32string characters = Utf8::Decode(text);
    int count = characters.size() > 2 ? 1 : 0;
    // Starts at 1 because each character is judged with the one before it. "Hi you" starts at 1
    // and gains one at the "y", which makes 2; "Hi" alone gives 0.
    for (std::size_t i = 1; i < characters.size(); ++i) {
        const bool opensWord = Utf8::IsLetterOrDigit(characters[i]) || Utf8::IsPunctuation(characters[i]);
        if (opensWord && Utf8::IsWhiteSpace(characters[i - 1])) ++count;
    }
    return count;
}

std::string RemoveWhitespace(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, Utf8::IsWhiteSpace);
    return Utf8::Encode(characters);
}

std::string CamelCaseToSpaces(std::string_view text) {
    // The lazy runs keep an acronym together but leave its last capital to the word that follows:
    // "parseXMLFile" becomes "parse XML File". \B keeps a blank from being put before a capital
    // that starts a word.
    return Regex(R"((\B[A-Z]+?(?=[A-Z][^A-Z])|\B[A-Z]+?(?=[^A-Z])))").Replace(text, " $1");
}

std::string GetLocalized(std::string_view locaId, const std::string& language) {
    return Localization::Localizer::Get(locaId, language);
}

std::string ToTitleCase(std::string_view text, std::string_view cultureInfo) {
    if (text.empty()) return {};
    return Engine::Culture::Named(cultureInfo.empty() ? GetLocalized("CultureInfo") : std::string(cultureInfo))
        .ToTitleCase(text);
}

std::string StripComments(std::string_view text) { return Utf8::Trim(SplitComments(text).text); }

std::string GetComments(std::string_view text) { return SplitComments(text).comments; }

std::string Escape(std::string_view text) { return Regex::Escape(text); }

std::string Unescape(std::string_view text) { return Regex::Unescape(text); }

std::optional<double> TryParseCurrency(std::string_view text) {
    // The order of the cultures matters: where two of them read the same separators differently,
    // the earlier one decides the amount.
    for (const Engine::Culture& culture : Engine::Culture::AllSpecific()) {
        if (const auto amount = Engine::ParseCurrency(text, culture)) return amount;
    }
    return std::nullopt;
}

std::optional<Version> TryParseVersion(std::string_view text) {
    const std::vector<std::string> parts = Utf8::Split(text, ".");
    std::array<int, 4> numbers{};
    // The upper limit also protects the array, which the loop below indexes by part.
    if (parts.size() < 2 || parts.size() > numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // An unreadable part becomes -1, so one test refuses it together with negative numbers.
        // Parts left out stay zero: "1.2" gives 1, 2, 0, 0.
        numbers[i] = Engine::ParseInt(parts[i]).value_or(-1);
        if (numbers[i] < 0) return std::nullopt;
    }
    return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Version ParseVersion(std::string_view versionString) {
    if (const auto version = TryParseVersion(versionString)) return *version;
    throw std::invalid_argument(fmt::format("versionString \"{}\" is not a version.", versionString));
}

}  // namespace Kavo::Extensions::StringExtension
