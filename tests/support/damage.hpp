#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/random.hpp"

namespace Testing {

// A copy that is cut short, has bits flipped, is spliced with itself, or has a huge length or number in it.
std::string Damaged(std::string_view sound, Engine::RandomGenerator& random);

// What a decoder made of the damaged copies that it was fed.
struct Fuzzed {
    int copies = 0;
    int taken = 0;
};

// Feeds the decoder copies of the seeds, each damaged one to four times over, in an order that the number fixes, until
// either limit is reached. The decoder tells whether it took the bytes. What it throws fails the test; the sanitizers
// watch the rest.
Fuzzed Fuzz(const std::vector<std::string>& seeds, const std::function<bool(std::string_view)>& decode, int mostCopies,
            std::chrono::milliseconds mostTime, std::uint64_t number = 1);

// The shipped content's files of that extension up to that size, in the order of their paths.
std::vector<std::string> ShippedFiles(std::string_view extension, std::uintmax_t largestSize);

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
