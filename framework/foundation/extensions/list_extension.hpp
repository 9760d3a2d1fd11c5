/*
 * Shuffles, picks from and searches vectors. The searches return copies and fall back to T(), so a
 * found element equal to T() looks the same as no match.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/random.hpp"

namespace Kavo::Extensions::ListExtension {

template <class T>
void Shuffle(std::vector<T>& list) {
    // Works from the back: each round swaps a random one of the first count elements into the last
    // of those places, which is then final. An element may be swapped with itself.
    for (int count = static_cast<int>(list.size()); count >= 2; --count)
        std::swap(list[Engine::Random::Range(0, count)], list[count - 1]);
}

// Throws std::out_of_range for an empty list.
template <class T>
T RandomElement(const std::vector<T>& list) {
    return list.at(Engine::Random::Range(0, static_cast<int>(list.size())));
}

template <class T>
bool ContainsAll(const std::vector<T>& list, const std::vector<T>& collection) {
    // Duplicates are not counted, so {1} contains all of {1, 1}; an empty collection gives true.
    return std::ranges::all_of(collection, [&](const T& item) { return std::ranges::find(list, item) != list.end(); });
}

template <class T, class Predicate>
T FindFirstOrDefault(const std::vector<T>& list, Predicate predicate) {
    const auto found = std::find_if(list.begin(), list.end(), predicate);
    return found != list.end() ? *found : T();
}

template <class T, class Predicate>
T FindLastOrDefault(const std::vector<T>& list, Predicate predicate) {
    const auto found = std::find_if(list.rbegin(), list.rend(), predicate);
    return found != list.rend() ? *found : T();
}

}  // namespace Kavo::Extensions::ListExtension
