/*
 * Resolves culture names and the environment's locale against ICU's list of locales, and keeps
 * only a language tag in each Culture. Find and Current check the language before they construct
 * one; the case, display and region methods rebuild an ICU locale from the tag when they need it.
 * An empty tag stands for the invariant culture.
 */
#include "engine/text/culture.hpp"

#include <unicode/brkiter.h>

#include <algorithm>
#include <memory>
#include <span>

#include "engine/text/icu.hpp"
#include "engine/text/utf8.hpp"

namespace Engine {
namespace {

std::span<const icu::Locale> AvailableLocales() {
    int count = 0;
    const icu::Locale* first = icu::Locale::getAvailableLocales(count);
    return {first, static_cast<std::size_t>(count)};
}

// Looks at the language alone, so a listed language passes even with a region that ICU does not
// list.
bool IsKnownLanguage(std::string_view code) {
    return std::ranges::any_of(AvailableLocales(),
                               [code](const icu::Locale& known) { return code == known.getLanguage(); });
}

bool HasRegion(const icu::Locale& locale) { return *locale.getCountry() != '\0'; }

bool IsPosix(const icu::Locale& locale) { return std::string_view(locale.getVariant()) == "POSIX"; }

std::string NameOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    return locale.toLanguageTag<std::string>(status);
}

}  // namespace

Culture Culture::Current() {
    const icu::Locale& locale = icu::Locale::getDefault();
    return IsPosix(locale) || !IsKnownLanguage(locale.getLanguage()) ? Invariant() : Culture(NameOf(locale));
}

std::optional<Culture> Culture::Find(std::string_view name) {
    if (name.empty()) return Current();
    UErrorCode status = U_ZERO_ERROR;
    // Language tags use hyphens, so "de_DE" is read as "de-DE". A malformed tag shows in the
    // status, a well-formed one with an unlisted language in the check below.
    const icu::Locale locale = icu::Locale::forLanguageTag(Utf8::Replace(name, "_", "-"), status);
    if (U_FAILURE(status) || !IsKnownLanguage(locale.getLanguage())) return std::nullopt;
    // Written anew from the locale, so "de_de" and "de-DE" give equal cultures.
    return Culture(NameOf(locale));
}

Culture Culture::Named(std::string_view name) {
    if (std::optional<Culture> culture = Find(name)) return *culture;
    throw std::invalid_argument(fmt::format("There is no culture named \"{}\"", name));
}

std::vector<Culture> Culture::AllSpecific() {
    std::vector<Culture> cultures;
    for (const icu::Locale& locale : AvailableLocales()) {
        if (HasRegion(locale) && !IsPosix(locale)) cultures.push_back(Culture(NameOf(locale)));
    }
    return cultures;
}

// The invariant culture has no region either, but does not count as neutral.
bool Culture::IsNeutral() const { return !name.empty() && !HasRegion(Icu::LocaleOf(*this)); }

std::string Culture::EnglishLanguageName() const {
    if (name.empty()) return {};
    icu::UnicodeString language;
    return Icu::ToUtf8(Icu::LocaleOf(*this).getDisplayLanguage(icu::Locale::getEnglish(), language));
}

std::string Culture::ToLower(std::string_view text) const {
    return Icu::ToUtf8(Icu::FromUtf8(text).toLower(Icu::LocaleOf(*this)));
}

std::string Culture::ToUpper(std::string_view text) const {
    return Icu::ToUtf8(Icu::FromUtf8(text).toUpper(Icu::LocaleOf(*this)));
}

std::string Culture::ToTitleCase(std::string_view text) const {
    const icu::Locale locale = Icu::LocaleOf(*this);
    const icu::UnicodeString source = Icu::FromUtf8(text);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(locale, status));
    Icu::Check(status, name);
    words->setText(source);

    icu::UnicodeString result;
    // The iterator also stops around spaces and punctuation, so the pieces add up to the whole
    // text.
    for (int begin = words->first(), end; (end = words->next()) != icu::BreakIterator::DONE; begin = end) {
        icu::UnicodeString word(source, begin, end - begin);
        // toUpper changes its own object, hence the copy. "NATO" equals its upper case and stays,
        // as do digits and spaces; "hELLO" becomes "Hello".
        const bool isAbbreviation = word == icu::UnicodeString(word).toUpper(locale);
        result += isAbbreviation ? word : word.toTitle(nullptr, locale);
    }
    return Icu::ToUtf8(result);
}

}  // namespace Engine
