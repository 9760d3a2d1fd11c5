#pragma once

#include <string>

#include "engine/core/enum_names.hpp"

namespace Engine {

// "Cat, Dog" for a set of bits; the number when the enumerators do not add up to it.
std::string NamesOf(std::span<const Enumerator> enumerators, std::int64_t bits);

template <class Enum>
requires std::is_enum_v<Enum> std::string NamesOf(Enum bits) {
    return NamesOf(EnumeratorsOf<Enum>(), static_cast<std::int64_t>(bits));
}

}  // namespace Engine
