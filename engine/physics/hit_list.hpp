#pragma once

#include <algorithm>
#include <optional>
#include <vector>

// For the hit records of both dimensions.
namespace Engine {

// The hits that `test` finds among the colliders, nearest first.
template <class Colliders, class Test>
auto CollectHits(const Colliders& colliders, Test test) {
    using Hit = typename decltype(test(*colliders[0]))::value_type;
    std::vector<Hit> hits;
    for (const auto& collider : colliders) {
        if (const std::optional<Hit> hit = test(*collider)) hits.push_back(*hit);
    }
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

template <class Hit>
std::optional<Hit> FirstHit(const std::vector<Hit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

// Of two hits that may be missing.
template <class Hit>
std::optional<Hit> Nearer(const std::optional<Hit>& a, const std::optional<Hit>& b) {
    return !a || (b && b->distance < a->distance) ? b : a;
}

}  // namespace Engine
