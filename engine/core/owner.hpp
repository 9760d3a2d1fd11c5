#pragma once

#include <memory>

#include "engine/core/tracked.hpp"

namespace Engine {

template <class T>
concept SharedFromThis = requires(T& object) {
    object.weak_from_this();
};

template <class T>
concept CanOwn = std::is_base_of_v<Tracked, T> || SharedFromThis<T>;

// The thing on whose behalf a callback or a routine runs. The default is nobody, who is never gone.
class Owner {
public:
    Owner() = default;

    template <CanOwn T>
    explicit Owner(T& object) {
        if constexpr (std::is_base_of_v<Tracked, T>) identity = object.GetIdentity();
        if constexpr (SharedFromThis<T>) {
            shared = object.weak_from_this();
            // Inside its constructor an object is not shared yet; only a tracked one can be followed from there.
            isShared = !shared.expired() || !std::is_base_of_v<Tracked, T>;
        }
    }

    template <class T>
    explicit Owner(const std::shared_ptr<T>& object) : shared(object), isShared(true) {}

    bool IsGone() const {
        return (identity != Identity{} && !Tracked::Find(identity)) || (isShared && shared.expired());
    }

    // Keeps a shared owner alive while its code runs.
    std::shared_ptr<const void> Pin() const { return shared.lock(); }

private:
    Identity identity;
    std::weak_ptr<const void> shared;
    bool isShared = false;
};

}  // namespace Engine
