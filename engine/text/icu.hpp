/*
 * Converts strings and cultures to their ICU forms, and ICU failures to exceptions.
 */
#pragma once

// Private to the source files of this folder.

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <stdexcept>

#include "engine/text/culture.hpp"

namespace Engine::Icu {

inline icu::UnicodeString FromUtf8(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

inline std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

// ICU's warnings are not failures and pass without an exception.
inline void Check(UErrorCode status, std::string_view what) {
    if (U_FAILURE(status)) throw std::invalid_argument(fmt::format("Cannot use \"{}\": {}", what, u_errorName(status)));
}

// The invariant culture's empty name gives the root locale, not ICU's default one.
inline icu::Locale LocaleOf(const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    return culture.Name().empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(culture.Name(), status);
}

}  // namespace Engine::Icu
