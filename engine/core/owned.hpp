#pragma once

#include <utility>

#include "engine/core/object.hpp"

namespace Engine {

// A handle that destroys its object when it ends or is given another: for what a component makes for its own use.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { Reset(); }

    void Reset(Handle<T> next = {}) {
        if (next != object) DestroyImmediate(std::exchange(object, next));
    }

    Handle<T> Get() const { return object; }
    T& operator*() const { return *object; }
    T* operator->() const { return &*object; }
    explicit operator bool() const { return static_cast<bool>(object); }

private:
    Handle<T> object;
};

}  // namespace Engine
