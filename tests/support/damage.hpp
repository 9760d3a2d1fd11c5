#pragma once

#include <string>
#include <string_view>

#include "engine/math/random.hpp"

namespace Testing {

// A copy that is cut short, has bits flipped, is spliced with itself, or has a huge length or number in it.
std::string Damaged(std::string_view sound, Engine::RandomGenerator& random);

// Fails the test when the process has come to hold far more memory while this lived.
class MemoryWatch {
public:
    MemoryWatch();
    ~MemoryWatch();

private:
    long megabytesBefore;
};

// Whether a logged error is only the standard library refusing a size, which tells nobody what is wrong.
bool IsAllocationFailure(std::string_view error);

}  // namespace Testing
