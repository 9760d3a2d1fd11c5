/*
 * Takes a snapshot of the counters that glibc's mallinfo2 keeps for the process.
 */
#include "engine/host/memory.hpp"

#include <malloc.h>

namespace Engine {

MemoryUse MemoryUse::Measure() {
    const struct mallinfo2 figures = mallinfo2();
    // Large blocks that are mapped on their own appear only in hblkhd, so both totals add it.
    return {.heap = figures.uordblks,
            .allocated = figures.uordblks + figures.hblkhd,
            .reserved = figures.arena + figures.hblkhd,
            .unusedReserved = figures.fordblks};
}

}  // namespace Engine
