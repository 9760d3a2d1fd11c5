#pragma once

#include <optional>

#include "engine/math/random.hpp"
#include "framework/foundation/pooling/cached_collections.hpp"

namespace Kavo::Math {

class IHasRandomWeight {
public:
    virtual ~IHasRandomWeight() = default;

    virtual float RandomWeight() const = 0;
};

// Draws an item with a probability proportional to its weight. T has `RandomWeight()`, or points at something that has.
// The total is taken when the list is filled; of later changes, only GetAndRemoveItem adjusts it.
template <class T>
class WeightedRandomList : public Pooling::CachedList<T> {
public:
    WeightedRandomList() = default;
    explicit WeightedRandomList(const std::vector<T>& items) { Fill(items); }

    static Pooling::Borrowed<WeightedRandomList> Get(const std::vector<T>& items) {
        Pooling::Borrowed<WeightedRandomList> list;
        list->Fill(items);
        return list;
    }

    // `randomValue` lies in 0..1. The result is -1 when it chooses nothing.
    int GetIndex(float randomValue) const {
        const float target = maxDistance * randomValue;
        float sum = 0;
        for (int index = 0; index < std::ssize(*this); ++index) {
            sum += WeightOf((*this)[index]);
            if (sum >= target) return index;
        }
        return -1;
    }

    std::optional<T> GetItem(float randomValue) const {
        const int index = GetIndex(randomValue);
        return index < 0 ? std::nullopt : std::optional((*this)[index]);
    }

    std::optional<T> GetRandomItem() const { return GetItem(Engine::Random::Value()); }

    std::optional<T> GetAndRemoveItem(float randomValue) {
        const int index = GetIndex(randomValue);
        if (index < 0) return std::nullopt;
        T item = std::move((*this)[index]);
        this->erase(this->begin() + index);
        maxDistance -= WeightOf(item);
        return item;
    }

private:
    static float WeightOf(const T& item) {
        if constexpr (requires { item.RandomWeight(); }) {
            return item.RandomWeight();
        } else {
            return item->RandomWeight();
        }
    }

    void Fill(const std::vector<T>& items) {
        this->assign(items.begin(), items.end());
        maxDistance = 0;
        for (const T& item : items) maxDistance += WeightOf(item);
    }

    float maxDistance = 0;
};

}  // namespace Kavo::Math
