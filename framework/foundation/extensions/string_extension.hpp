#pragma once

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/comparison.hpp"
#include "engine/text/format.hpp"
#include "framework/foundation/collections/dictionary.hpp"

namespace Kavo::Extensions {

struct Version {
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;

    auto operator<=>(const Version&) const = default;
};

namespace StringExtension {

// Replaces every "{key}"; the key may bring its own braces. An empty text is returned with a warning.
std::string Substitute(std::string_view text, std::string_view key, std::string_view value);
std::string Substitute(std::string_view text, std::string_view key, Engine::Number value);
// One pair after the other, each on the result of the one before.
std::string Substitute(std::string_view text, const Dictionary<std::string, std::string>& values);

std::string Substitute(std::string_view text, std::string_view key, std::same_as<bool> auto value) {
    return Substitute(text, key, Engine::FormatBool(value));
}

// 32 lower-case hexadecimal digits.
std::string ToMD5(std::string_view text);

using Engine::Utf8::Contains;
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view text, std::string_view other);
bool IsEmailAddress(std::string_view text);

// Scripts that put no blanks between words count one more for each character.
int CountWords(std::string_view text);
// An estimate: the blanks that a word follows, plus one for a text of more than two characters.
int CountWordsFast(std::string_view text);

std::string RemoveWhitespace(std::string_view text);
std::string CamelCaseToSpaces(std::string_view text);

// The text of this localization id; an empty language is the current one.
std::string GetLocalized(std::string_view locaId, const std::string& language = {});
// Without a culture name, by the culture that the localization id "CultureInfo" names.
std::string ToTitleCase(std::string_view text, std::string_view cultureInfo = {});

// Removes block comments and trims the rest.
std::string StripComments(std::string_view text);
// Every block comment, each followed by a line break.
std::string GetComments(std::string_view text);

// For the metacharacters of regular expressions.
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);

// By the first culture in whose currency style the text can be read.
std::optional<double> TryParseCurrency(std::string_view text);
// Two to four numbers with dots between them, none negative.
std::optional<Version> TryParseVersion(std::string_view text);
// Throws std::invalid_argument for what TryParseVersion refuses.
Version ParseVersion(std::string_view versionString);

}  // namespace StringExtension

namespace StringBuilderExtension {

// Also gives the memory back.
inline void Clear(std::string& builder) { std::string().swap(builder); }

}  // namespace StringBuilderExtension
}  // namespace Kavo::Extensions
