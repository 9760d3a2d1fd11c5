/*
 * Compares and searches UTF-8 text in one of two ways. The ordinal modes decode both texts to code
 * points, in upper case when case is ignored, and compare those; the culture modes ask an ICU
 * collator. Equals rests on Compare, while the other queries go through Search, which gives
 * character indexes either way, so that its callers need not know which way was taken.
 */
#include "engine/text/comparison.hpp"

#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>

#include <memory>

#include "engine/text/icu.hpp"
#include "engine/text/utf8.hpp"

namespace Engine::Utf8 {
namespace {

using enum StringComparison;

bool IsOrdinal(StringComparison comparison) { return comparison == Ordinal || comparison == OrdinalIgnoreCase; }

// Folding one character at a time keeps every index where it was.
std::u32string OrdinalKey(std::string_view text, StringComparison comparison) {
    std::u32string key = Decode(text);
    if (comparison == OrdinalIgnoreCase) {
        // The simple mapping gives one character for one, so "ß" stays as it is and does not
        // become "SS".
        for (char32_t& character : key) character = u_toupper(character);
    }
    return key;
}

std::unique_ptr<icu::RuleBasedCollator> CollatorFor(StringComparison comparison) {
    const bool isCurrent = comparison == CurrentCulture || comparison == CurrentCultureIgnoreCase;
    const bool ignoresCase = comparison == CurrentCultureIgnoreCase || comparison == InvariantCultureIgnoreCase;
    const Culture culture = isCurrent ? Culture::Current() : Culture::Invariant();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RuleBasedCollator> collator(
        static_cast<icu::RuleBasedCollator*>(icu::Collator::createInstance(Icu::LocaleOf(culture), status)));
    Icu::Check(status, culture.Name());
    // Secondary strength ignores case but still tells accents apart: "a" equals "A", but not "á".
    collator->setStrength(ignoresCase ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
    return collator;
}

struct Occurrence {
    int begin = -1;
    int end = -1;
};

enum class Pick { First, Last };

Occurrence Search(std::string_view text, std::string_view part, StringComparison comparison, Pick pick) {
    // ICU's search rejects an empty text or pattern, so these take the plain path, where an empty
    // part is found at 0 or, from the back, at the end.
    if (IsOrdinal(comparison) || text.empty() || part.empty()) {
        const std::u32string haystack = OrdinalKey(text, comparison), needle = OrdinalKey(part, comparison);
        const std::size_t found = pick == Pick::First ? haystack.find(needle) : haystack.rfind(needle);
        if (found == haystack.npos) return {};
        return {static_cast<int>(found), static_cast<int>(found + needle.size())};
    }

    const auto collator = CollatorFor(comparison);
    const icu::UnicodeString haystack = Icu::FromUtf8(text);
    UErrorCode status = U_ZERO_ERROR;
    icu::StringSearch search(Icu::FromUtf8(part), haystack, collator.get(), nullptr, status);
    const int found = pick == Pick::First ? search.first(status) : search.last(status);
    Icu::Check(status, part);
    if (found == USEARCH_DONE) return {};
    // ICU counts UTF-16 units, the callers count characters. In "😀a" the "a" is at unit 2, which
    // countChar32 turns into 1, giving {1, 2}.
    return {haystack.countChar32(0, found), haystack.countChar32(0, found + search.getMatchedLength())};
}

}  // namespace

int Compare(std::string_view a, std::string_view b, StringComparison comparison) {
    if (a == b) return 0;
    if (IsOrdinal(comparison)) {
        const int order = OrdinalKey(a, comparison).compare(OrdinalKey(b, comparison));
        return (order > 0) - (order < 0);
    }
    UErrorCode status = U_ZERO_ERROR;
    return CollatorFor(comparison)->compareUTF8(a, b, status);
}

bool Equals(std::string_view a, std::string_view b, StringComparison comparison) {
    return Compare(a, b, comparison) == 0;
}

int IndexOf(std::string_view text, std::string_view part, StringComparison comparison, int start) {
    if (start < 0 || start > Length(text)) return -1;
    const int found = Search(text.substr(ByteOffset(text, start)), part, comparison, Pick::First).begin;
    // The index found counts from the cut: "an" in "banana" from 2 is found at 1 in "nana", so 3
    // comes back.
    return found < 0 ? -1 : start + found;
}

bool Contains(std::string_view text, std::string_view part, StringComparison comparison) {
    return IndexOf(text, part, comparison) >= 0;
}

bool StartsWith(std::string_view text, std::string_view part, StringComparison comparison) {
    return IndexOf(text, part, comparison) == 0;
}

bool EndsWith(std::string_view text, std::string_view part, StringComparison comparison) {
    // No match gives an end of -1, which no length equals. The last "na" in "banana" ends at 6,
    // which is the length.
    return Search(text, part, comparison, Pick::Last).end == Length(text);
}

}  // namespace Engine::Utf8
