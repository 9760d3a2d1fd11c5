#pragma once

#include <cstddef>

namespace Engine {

// What the process has from the allocator, in bytes.
struct MemoryUse {
    static MemoryUse Measure();

    // In small blocks, where scene objects and records live.
    std::size_t heap = 0;
    std::size_t allocated = 0;
    std::size_t reserved = 0;
    std::size_t unusedReserved = 0;
};

}  // namespace Engine
