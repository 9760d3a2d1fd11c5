#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Kavo::General {

// A first-in first-out queue that can be read and thinned out like a list. Whatever would disturb its order is
// refused by the compiler.
template <class T>
class ListQueue {
public:
    void Enqueue(T item) { items.push_back(std::move(item)); }
    // Both throw std::out_of_range on an empty queue.
    const T& Peek() const { return items.at(0); }
    T Dequeue() {
        T item = std::move(items.at(0));
        items.erase(items.begin());
        return item;
    }

    int Count() const { return static_cast<int>(items.size()); }
    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    const T& operator[](int index) const { return items.at(index); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    operator const std::vector<T>&() const { return items; }

    // Removes the first equal item.
    bool Remove(const T& item) {
        const auto found = std::find(begin(), end(), item);
        if (found == end()) return false;
        items.erase(found);
        return true;
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) throw std::out_of_range("The index lies outside the queue.");
        items.erase(begin() + index);
    }
    template <class Predicate>
    int RemoveAll(Predicate predicate) {
        return static_cast<int>(std::erase_if(items, predicate));
    }
    void Clear() { items.clear(); }

    void Add(auto&&...) = delete;
    void AddRange(auto&&...) = delete;
    void Insert(auto&&...) = delete;
    void InsertRange(auto&&...) = delete;
    void Reverse(auto&&...) = delete;
    void Sort(auto&&...) = delete;

private:
    std::vector<T> items;
};

}  // namespace Kavo::General
