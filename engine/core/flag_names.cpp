/*
 * Spells out a set of flags, preferring a single enumerator that matches exactly.
 */
#include "engine/core/flag_names.hpp"

namespace Engine {

std::string NamesOf(std::span<const Enumerator> enumerators, std::int64_t bits) {
    if (const std::string_view name = NameOf(enumerators, bits); !name.empty()) return std::string(name);
    std::string names;
    std::int64_t named = 0;
    for (const auto& [name, value] : enumerators) {
        if (value == 0 || (bits & value) != value) continue;
        names.append(names.empty() ? "" : ", ").append(name);
        named |= value;
    }
    // With Left = 1 and Right = 2, 3 gives "Left, Right", but 5 gives "5", because 4 has no name.
    return named == bits && bits != 0 ? names : std::to_string(bits);
}

}  // namespace Engine
