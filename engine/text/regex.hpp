#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RegexOptions {
    bool ignoreCase = false;
    bool singleLine = false;  // the dot also matches a line break
};

struct RegexGroup {
    std::size_t offset = 0;  // in bytes
    std::string value;       // empty for a group that took no part

    std::size_t EndOffset() const { return offset + value.size(); }
};

// Element 0 is the whole match.
using RegexMatch = std::vector<RegexGroup>;

// A regular expression over characters of any script. Cheap to copy.
class Regex {
public:
    // Throws std::invalid_argument for a malformed pattern.
    explicit Regex(std::string_view pattern, RegexOptions options = {});

    // Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const;
    std::optional<RegexMatch> Match(std::string_view text) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    // Replaces every match. "$1" in the replacement stands for group 1.
    std::string Replace(std::string_view text, std::string_view replacement) const;

    // A pattern that matches exactly the text.
    static std::string Escape(std::string_view text);
    // Throws std::invalid_argument for a broken escape.
    static std::string Unescape(std::string_view text);

private:
    struct Compiled;
    class Search;

    std::shared_ptr<const Compiled> compiled;
};

}  // namespace Engine
