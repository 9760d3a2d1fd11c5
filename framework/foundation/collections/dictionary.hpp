#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/value_info.hpp"

namespace Kavo {

// A hash table with an order that the game relies on: entries are enumerated as they were added, except that an entry
// added after removals takes the place of the one removed last.
template <class Key, class Value>
class Dictionary {
public:
    using Entry = std::pair<Key, Value>;

private:
    using Slots = std::vector<std::optional<Entry>>;

    // Walks the entries, or only their values.
    template <class Item>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using pointer = const Item*;
        using reference = const Item&;

        Iterator() = default;
        Iterator(const Slots& slots, std::size_t index) : slots(&slots), index(index) { SkipGaps(); }

        const Item& operator*() const {
            if constexpr (std::is_same_v<Item, Entry>) {
                return *(*slots)[index];
            } else {
                return (*slots)[index]->second;
            }
        }
        const Item* operator->() const { return &**this; }
        bool operator==(const Iterator&) const = default;
        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        Iterator& operator++() {
            ++index;
            SkipGaps();
            return *this;
        }

    private:
        void SkipGaps() {
            while (index < slots->size() && !(*slots)[index]) ++index;
        }

        const Slots* slots = nullptr;
        std::size_t index = 0;
    };

    struct ValueView {
        const Slots& slots;

        Iterator<Value> begin() const { return {slots, 0}; }
        Iterator<Value> end() const { return {slots, slots.size()}; }
    };

public:
    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    int Count() const { return static_cast<int>(slotOfKey.size()); }
    bool ContainsKey(const Key& key) const { return slotOfKey.contains(key); }
    bool ContainsValue(const Value& value) const {
        return std::find(Values().begin(), Values().end(), value) != Values().end();
    }

    // Null for a missing key. The address is good until the next addition.
    const Value* Find(const Key& key) const {
        const auto found = slotOfKey.find(key);
        return found == slotOfKey.end() ? nullptr : &slots[found->second]->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }

    // Adds a default value for a missing key.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : *TryAdd(key, Value());
    }

    // The stored value; null, and no change, when the key is taken.
    Value* TryAdd(const Key& key, Value value) {
        const std::size_t slot = freeSlots.empty() ? slots.size() : freeSlots.back();
        const auto [indexed, isNew] = slotOfKey.try_emplace(key, slot);
        if (!isNew) return nullptr;
        if (freeSlots.empty())
            slots.emplace_back();
        else
            freeSlots.pop_back();
        return &slots[slot].emplace(indexed->first, std::move(value)).second;
    }

    void Add(const Key& key, Value value) {
        if (!TryAdd(key, std::move(value)))
            throw std::invalid_argument("An element with the same key already exists in the dictionary.");
    }

    bool Remove(const Key& key) {
        const auto found = slotOfKey.find(key);
        if (found == slotOfKey.end()) return false;
        freeSlots.push_back(found->second);
        slotOfKey.erase(found);
        // The value dies only once the table is whole again.
        [[maybe_unused]] const auto removed = std::exchange(slots[freeSlots.back()], std::nullopt);
        return true;
    }

    void Clear() {
        slotOfKey.clear();
        freeSlots.clear();
        slots.clear();
    }

    // Until there are more entries than this, additions move no value.
    void Reserve(std::size_t count) {
        slots.reserve(count);
        slotOfKey.reserve(count);
    }

    Iterator<Entry> begin() const { return {slots, 0}; }
    Iterator<Entry> end() const { return {slots, slots.size()}; }
    ValueView Values() const { return {slots}; }

private:
    Slots slots;
    std::vector<std::size_t> freeSlots;
    std::unordered_map<Key, std::size_t> slotOfKey;
};

}  // namespace Kavo

template <class Key, class Value>
struct Engine::Detail::ValueTraits<Kavo::Dictionary<Key, Value>> {
    using Map = Kavo::Dictionary<Key, Value>;

    static constexpr ValueInfo Make() {
        ValueInfo info = MapValue<Map, Key, Value>();
        info.size = [](const void* map) -> std::size_t { return Cast<Map>(map).Count(); };
        info.reset = [](void* map, std::size_t size) {
            Cast<Map>(map).Clear();
            Cast<Map>(map).Reserve(size);
        };
        return info;
    }
};
