#include "framework/foundation/math/hash_helpers.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Kavo::General::HashHelpers {
namespace {

// The first prime after each power of two.
constexpr std::array Primes{3,    5,    11,    17,    37,    67,     131,    257,    521,     1031,    2053,
                            4099, 8209, 16411, 32771, 65537, 131101, 262147, 524309, 1048583, 2097169, 4194319};

}  // namespace

bool IsPrime(int candidate) {
    for (int divisor = 2; divisor <= candidate / divisor; ++divisor)
        if (candidate % divisor == 0) return false;
    return candidate >= 2;
}

int GetMinPrime() { return Primes.front(); }

int GetPrime(int min) {
    if (min < 0) throw std::invalid_argument("A table size cannot be negative.");
    if (min <= Primes.back()) return *std::ranges::lower_bound(Primes, min);
    // The greatest int is itself a prime, so this cannot overflow.
    while (!IsPrime(min)) ++min;
    return min;
}

}  // namespace Kavo::General::HashHelpers
