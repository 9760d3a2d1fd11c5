#pragma once

#include <string_view>

namespace Engine {

// Ordinal comparisons go by code point; the others by a culture's alphabet, in which "a" < "B" < "c".
enum class StringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase,
};

namespace Utf8 {

// -1, 0 or 1.
int Compare(std::string_view a, std::string_view b, StringComparison comparison);
bool Equals(std::string_view a, std::string_view b, StringComparison comparison);

// The character index of the first occurrence at or after `start`, or -1. An empty `part` occurs everywhere.
int IndexOf(std::string_view text, std::string_view part, StringComparison comparison, int start = 0);
bool Contains(std::string_view text, std::string_view part, StringComparison comparison);
bool StartsWith(std::string_view text, std::string_view part, StringComparison comparison);
bool EndsWith(std::string_view text, std::string_view part, StringComparison comparison);

}  // namespace Utf8
}  // namespace Engine
