#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/tracked.hpp"

namespace Engine {

// Following a handle that is empty or whose object is gone.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What all handles share: they test false once the object is gone, and still compare and hash.
class AnyHandle {
public:
    AnyHandle() = default;
    explicit AnyHandle(Identity identity) : identity(identity) {}

    explicit operator bool() const { return Tracked::Find(identity) != nullptr; }
    // True once it was given an object, even one that is gone.
    bool IsSet() const { return identity != Identity{}; }
    Identity GetIdentity() const { return identity; }

    friend bool operator==(const AnyHandle& a, const AnyHandle& b) { return a.identity == b.identity; }
    friend auto operator<=>(const AnyHandle& a, const AnyHandle& b) { return a.identity <=> b.identity; }

protected:
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Identity identity;
};

// A checked reference that does not own. T is a tracked class, or an interface that tracked classes implement.
template <class T>
class Handle : public AnyHandle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* object) : AnyHandle(IdentityOf(object)) {}

    template <class U>
    requires(!std::is_base_of_v<AnyHandle, U> && std::is_convertible_v<U*, T*>) Handle(U& object) : Handle(&object) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : AnyHandle(other) {}

    // Null when empty or gone. The pointer is good until the end of the frame.
    T* Get() const {
        if constexpr (requires(Tracked * tracked) { static_cast<T*>(tracked); }) {
            return static_cast<T*>(Tracked::Find(identity));
        } else {
            return dynamic_cast<T*>(Tracked::Find(identity));
        }
    }

    T* operator->() const {
        T* object = Get();
        if (!object) ThrowMissing(typeid(T));
        return object;
    }

    T& operator*() const { return *operator->(); }

    // Empty unless the object is there and is a U.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Tracked::Find(identity));
    }

    friend bool operator==(const Handle& handle, const T* object) { return handle.identity == IdentityOf(object); }

private:
    template <class U>
    static Identity IdentityOf(const U* object) {
        const auto* tracked = dynamic_cast<const Tracked*>(object);
        return tracked ? tracked->GetIdentity() : Identity{};
    }
};

template <class T, class Known>
bool IsInstanceOf(const Known& object) {
    if constexpr (std::is_base_of_v<T, Known>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
}

template <class T>
inline constexpr bool IsHandle = false;
template <class T>
inline constexpr bool IsHandle<Handle<T>> = true;

}  // namespace Engine

template <>
struct std::hash<Engine::Identity> {
    std::size_t operator()(Engine::Identity identity) const noexcept { return identity.Bits(); }
};

template <class T>
struct std::hash<Engine::Handle<T>> {
    std::size_t operator()(const Engine::Handle<T>& handle) const noexcept { return handle.GetIdentity().Bits(); }
};
