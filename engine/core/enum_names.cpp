/*
 * Reads the names of enumerators out of a function signature that the compiler has spelled out,
 * and looks names up by value.
 */
#include "engine/core/enum_names.hpp"

#include <algorithm>
#include <cctype>

namespace Engine {

std::vector<Enumerator> Detail::ParseEnumerators(std::string_view signature) {
    std::vector<Enumerator> enumerators;
    std::string_view rest = signature.substr(signature.find("= ") + 3);
    for (int index = 0; index < EnumCandidateCount; ++index) {
        // The last value has no comma after it, so it ends before the two closing characters.
        const std::size_t end = std::min(rest.find(", "), rest.size() - 2);
        const std::string_view spelling = rest.substr(0, end);
        rest.remove_prefix(end + 2);

        // `Mode::Fixed` leaves `Fixed`, while the cast `(Mode)5` leaves `5`, which fails the
        // letter test below.
        const std::string_view name = spelling.substr(spelling.find_last_of(":)") + 1);
        // In an 8-bit unsigned enumeration, candidate 256 wraps to 0 and repeats its name; the
        // first entry stays.
        const auto isSame = [name](const Enumerator& known) { return known.name == name; };
        if (std::isalpha(name.front()) && std::ranges::none_of(enumerators, isSame)) {
            enumerators.push_back({name, EnumCandidate(index)});
        }
    }
    return enumerators;
}

std::string_view NameOf(std::span<const Enumerator> enumerators, std::int64_t value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found != enumerators.end() ? found->name : std::string_view();
}

}  // namespace Engine
