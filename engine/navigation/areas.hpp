#pragma once

#include <array>

namespace Engine {

// Every part of the navigation mesh belongs to one area. A mask has one bit for each.
inline constexpr int AreaCount = 16;
inline constexpr int AllAreas = -1;

constexpr bool IsArea(int index) { return index >= 0 && index < AreaCount; }

// Where a search may go, and how many metres each metre of an area counts for. A cost below 1 counts as 1.
struct AreaFilter {
    int mask = AllAreas;
    std::array<float, AreaCount> costs{};
};

}  // namespace Engine
