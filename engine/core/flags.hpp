/*
 * Lets an enumeration act as a set of bits by working on its underlying integer. The macro's
 * operators and both tests go through ToNumber, as a scoped enumeration has no bit arithmetic of
 * its own.
 */
#pragma once

#include <type_traits>

// Gives an enumeration of bits its operators. Write it after the enumeration, in the same namespace.
#define ENGINE_FLAGS(Enum)                                                                               \
    constexpr Enum operator|(Enum a, Enum b) { return Enum(Engine::ToNumber(a) | Engine::ToNumber(b)); } \
    constexpr Enum operator&(Enum a, Enum b) { return Enum(Engine::ToNumber(a) & Engine::ToNumber(b)); } \
    constexpr Enum operator~(Enum a) { return Enum(~Engine::ToNumber(a)); }                              \
    constexpr Enum& operator|=(Enum& a, Enum b) { return a = a | b; }                                    \
    constexpr Enum& operator&=(Enum& a, Enum b) { return a = a & b; }                                    \
    static_assert(std::is_enum_v<Enum>)

namespace Engine {

template <class Enum>
constexpr auto ToNumber(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

template <class Enum>
constexpr bool HasAny(Enum value, Enum bits) {
    // With value 5 and bits 6 the shared part is 4, so this is true while HasAll is false. Empty
    // bits give false.
    return (ToNumber(value) & ToNumber(bits)) != 0;
}

template <class Enum>
constexpr bool HasAll(Enum value, Enum bits) {
    // Empty bits give true, since nothing is lacking.
    return (ToNumber(value) & ToNumber(bits)) == ToNumber(bits);
}

}  // namespace Engine
