/*
 * Wraps ICU regular expressions for UTF-8 text. A Regex shares one constant compiled pattern among
 * its copies, and each query builds its own Search, so the state of a match is not shared between
 * calls. FindNext moves to a match, and Groups then copies it out.
 */
#include "engine/text/regex.hpp"

#include <unicode/regex.h>

#include "engine/text/icu.hpp"

namespace Engine {

struct Regex::Compiled {
    std::string source;
    std::unique_ptr<icu::RegexPattern> pattern;
};

// One pass over one text, which ICU reads in place so that its positions are byte offsets.
class Regex::Search {
public:
    // The matcher goes on reading the caller's bytes, so `text` must outlive the search.
    Search(const Compiled& compiled, std::string_view text)
        : source(compiled.source),
          text(text),
          input(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status)),
          matcher(compiled.pattern->matcher(status)) {
        // On failure the matcher is null, so this must come before the reset.
        Icu::Check(status, source);
        matcher->reset(input.getAlias());
    }

    bool FindNext() {
        const bool found = matcher->find(status);
        Icu::Check(status, source);
        return found;
    }

    // Valid only after FindNext has returned true.
    RegexMatch Groups() {
        RegexMatch groups(matcher->groupCount() + 1);
        for (int i = 0; i < std::ssize(groups); ++i) {
            const int begin = matcher->start(i, status);
            // ICU gives -1 for a group that took no part; its element keeps offset 0 and an empty
            // value.
            if (begin < 0) continue;
            groups[i] = {static_cast<std::size_t>(begin),
                         std::string(text.substr(begin, matcher->end(i, status) - begin))};
        }
        return groups;
    }

    std::string ReplaceAll(std::string_view replacement) {
        const icu::UnicodeString result = matcher->replaceAll(Icu::FromUtf8(replacement), status);
        Icu::Check(status, replacement);
        return Icu::ToUtf8(result);
    }

private:
    // Must stay the first member: the initialisers of `input` and `matcher` write to it, and
    // members are initialised in order of declaration.
    UErrorCode status = U_ZERO_ERROR;
    std::string_view source;
    std::string_view text;
    icu::LocalUTextPointer input;
    std::unique_ptr<icu::RegexMatcher> matcher;
};

Regex::Regex(std::string_view pattern, RegexOptions options) {
    const unsigned flags =
        (options.ignoreCase ? UREGEX_CASE_INSENSITIVE : 0) | (options.singleLine ? UREGEX_DOTALL : 0);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> parsed(icu::RegexPattern::compile(Icu::FromUtf8(pattern), flags, status));
    // Throws before `compiled` is set, so no Regex exists without a pattern.
    Icu::Check(status, pattern);
    compiled = std::make_shared<Compiled>(std::string(pattern), std::move(parsed));
}

bool Regex::IsMatch(std::string_view text) const { return Search(*compiled, text).FindNext(); }

std::optional<RegexMatch> Regex::Match(std::string_view text) const {
    Search search(*compiled, text);
    return search.FindNext() ? std::optional(search.Groups()) : std::nullopt;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    // ICU steps past an empty match by itself, so a pattern such as "a*" also comes to an end.
    for (Search search(*compiled, text); search.FindNext();) matches.push_back(search.Groups());
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Search(*compiled, text).ReplaceAll(replacement);
}

std::string Regex::Escape(std::string_view text) {
    // The two strings run in step: a byte found in the first is written as a backslash and the
    // byte at the same place in the second. A tab becomes "\t", a point "\.".
    constexpr std::string_view Special = "\t\n\f\r \\*+?|{}[()^$.#";
    constexpr std::string_view Escaped = "tnfr \\*+?|{}[()^$.#";
    std::string pattern;
    for (const char byte : text) {
        const std::size_t special = Special.find(byte);
        if (special == Special.npos) {
            pattern += byte;
        } else {
            pattern += {'\\', Escaped[special]};
        }
    }
    return pattern;
}

std::string Regex::Unescape(std::string_view text) {
    const icu::UnicodeString plain = Icu::FromUtf8(text).unescape();
    // ICU reports a malformed escape only by an empty result, which is an error unless the input
    // was empty too.
    if (plain.isEmpty() && !text.empty()) Icu::Check(U_REGEX_BAD_ESCAPE_SEQUENCE, text);
    return Icu::ToUtf8(plain);
}

}  // namespace Engine
