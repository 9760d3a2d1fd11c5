/*
 * Pooled containers for short-lived use: Get borrows one, and it is emptied when its Borrowed
 * wrapper gives it back.
 */
#pragma once

#include "framework/foundation/collections/dictionary.hpp"
#include "framework/foundation/pooling/object_pool.hpp"

namespace Kavo::Pooling {

template <class T>
class CachedList : public std::vector<T>, public IPoolObject {
public:
    // The empty braces run Borrowed's default constructor, which takes the list from its pool.
    static Borrowed<CachedList> Get() { return {}; }

    void OnReturnedToPool() override { this->clear(); }
};

template <class Key, class Value>
class CachedDictionary : public Dictionary<Key, Value>, public IPoolObject {
public:
    static Borrowed<CachedDictionary> Get() { return {}; }

    void OnReturnedToPool() override { this->Clear(); }
};

}  // namespace Kavo::Pooling
