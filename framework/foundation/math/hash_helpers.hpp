#pragma once

namespace Kavo::General::HashHelpers {

bool IsPrime(int candidate);
int GetMinPrime();
// A prime table size of at least `min`. Throws std::invalid_argument for a negative one.
int GetPrime(int min);

}  // namespace Kavo::General::HashHelpers
