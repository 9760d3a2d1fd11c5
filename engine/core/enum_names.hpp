#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct Enumerator {
    std::string_view name;
    std::int64_t value;
};

namespace Detail {

// The compiler spells out every enumerator in this function's signature, and other values as casts.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

inline constexpr int EnumCandidateCount = 153;

// -1 to 128, then the powers of two.
constexpr std::int64_t EnumCandidate(int index) { return index < 130 ? index - 1 : std::int64_t{1} << (index - 122); }

std::vector<Enumerator> ParseEnumerators(std::string_view signature);

}  // namespace Detail

// The enumerators of a scoped enumeration whose values are -1 to 128 or single bits, by rising value.
template <class Enum>
std::span<const Enumerator> EnumeratorsOf() {
    static const auto enumerators = []<int... Index>(std::integer_sequence<int, Index...>) {
        return Detail::ParseEnumerators(Detail::SpellValues<static_cast<Enum>(Detail::EnumCandidate(Index))...>());
    }
    (std::make_integer_sequence<int, Detail::EnumCandidateCount>());
    return enumerators;
}

// Empty for a value that has no enumerator.
std::string_view NameOf(std::span<const Enumerator> enumerators, std::int64_t value);

template <class Enum>
requires std::is_enum_v<Enum> std::string_view NameOf(Enum value) {
    return NameOf(EnumeratorsOf<Enum>(), static_cast<std::int64_t>(value));
}

}  // namespace Engine
