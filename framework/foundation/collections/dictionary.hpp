#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kavo {

/// A hash table with an order that the game relies on: entries are enumerated as they were added, except that an entry
/// added after removals takes the place of the one removed last.
template <class Key, class Value>
class Dictionary {
public:
    using Entry = std::pair<Key, Value>;

private:
    using Slots = std::vector<std::optional<Entry>>;

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        Iterator() = default;
        Iterator(typename Slots::const_iterator slot, typename Slots::const_iterator end) : slot(slot), end(end) {
            SkipGaps();
        }

        const Entry& operator*() const { return **slot; }
        const Entry* operator->() const { return &**slot; }
        bool operator==(const Iterator& other) const { return slot == other.slot; }
        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        Iterator& operator++() {
            ++slot;
            SkipGaps();
            return *this;
        }

    private:
        void SkipGaps() {
            while (slot != end && !*slot) ++slot;
        }

        typename Slots::const_iterator slot;
        typename Slots::const_iterator end;
    };

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    int Count() const { return static_cast<int>(slotOfKey.size()); }
    bool ContainsKey(const Key& key) const { return slotOfKey.contains(key); }
    bool ContainsValue(const Value& value) const {
        for (const Entry& entry : *this)
            if (entry.second == value) return true;
        return false;
    }

    /// Null for a missing key. The address is good until the next addition.
    const Value* Find(const Key& key) const {
        const auto found = slotOfKey.find(key);
        return found == slotOfKey.end() ? nullptr : &slots[found->second]->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }

    /// Adds a default value for a missing key.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : *TryAdd(key, Value());
    }

    /// The stored value; null, and no change, when the key is taken.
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
        const std::optional<Entry> removed = std::exchange(slots[freeSlots.back()], std::nullopt);
        return true;
    }

    void Clear() {
        slotOfKey.clear();
        freeSlots.clear();
        slots.clear();
    }

    /// Until there are more entries than this, additions move no value.
    void Reserve(std::size_t count) {
        slots.reserve(count);
        slotOfKey.reserve(count);
    }

    Iterator begin() const { return {slots.begin(), slots.end()}; }
    Iterator end() const { return {slots.end(), slots.end()}; }

private:
    Slots slots;
    std::vector<std::size_t> freeSlots;
    std::unordered_map<Key, std::size_t> slotOfKey;
};

}  // namespace Kavo
