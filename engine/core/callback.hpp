#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "engine/core/handle.hpp"
#include "engine/core/owner.hpp"

namespace Engine {

// What makes two callbacks the same: one target and one method, or being copies of one function.
struct CallbackKey {
    const void* target = nullptr;
    std::array<std::uintptr_t, 2> method{};

    bool operator==(const CallbackKey&) const = default;

    static CallbackKey Unique();

    template <class Function>
    static CallbackKey Of(const void* target, const Function& function) {
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
            CallbackKey key{target};
            std::memcpy(key.method.data(), &function, sizeof function);
            return key;
        } else {
            return Unique();
        }
    }
};

// The result of Bind. It becomes whichever Callback it is passed as.
template <class Function>
struct Bound {
    Owner owner;
    CallbackKey key;
    Function function;
};

template <class Signature = void()>
class Callback;

// A function that may be empty and may have an owner. Calling it does nothing, and gives the result's default,
// when it is empty or its owner is gone. A function with no parameters fits every signature.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    Callback(Bound<Function> bound) : owner(bound.owner), key(bound.key), function(Fit(std::move(bound.function))) {}

    // For functions that need no owner: they capture values and handles, never a bare `this`.
    template <class Function>
    requires(!std::is_same_v<Function, Callback> && (std::is_invocable_v<Function&, Arguments...> ||
                                                     std::is_invocable_v<Function&>)) Callback(Function unowned)
        : key(CallbackKey::Of(nullptr, unowned)), function(Fit(std::move(unowned))) {}

    explicit operator bool() const { return function && !owner.IsGone(); }
    bool operator==(const Callback& other) const { return key == other.key; }

    Result operator()(Arguments... arguments) const {
        if (!*this) return Result();
        const auto pin = owner.Pin();
        return function(std::forward<Arguments>(arguments)...);
    }

private:
    template <class Function>
    static auto Fit(Function given) {
        if constexpr (std::is_invocable_v<Function&, Arguments...>) {
            return given;
        } else {
            return [given = std::move(given)](Arguments...) mutable { return given(); };
        }
    }

    Owner owner;
    CallbackKey key;
    std::function<Result(Arguments...)> function;
};

namespace Detail {

template <class T, class Function, class... Leading>
auto BindTo(Owner owner, T* target, Function function, Leading... leading) {
    const auto key = CallbackKey::Of(target, function);
    if constexpr (std::is_member_function_pointer_v<Function>) {
        auto call = std::bind_front(function, target, std::move(leading)...);
        return Bound<decltype(call)>{std::move(owner), key, std::move(call)};
    } else {
        static_assert(sizeof...(Leading) == 0, "A lambda captures its values itself.");
        return Bound<Function>{std::move(owner), key, std::move(function)};
    }
}

}  // namespace Detail

// Binds a method, with values for its first parameters, or a lambda to an owner. It runs only while the owner lives.
template <CanOwn T, class Function, class... Leading>
auto Bind(T* owner, Function function, Leading... leading) {
    return Detail::BindTo(Owner(*owner), owner, std::move(function), std::move(leading)...);
}

template <class T, class Function, class... Leading>
auto Bind(const std::shared_ptr<T>& owner, Function function, Leading... leading) {
    return Detail::BindTo(Owner(owner), owner.get(), std::move(function), std::move(leading)...);
}

template <class T, class Function, class... Leading>
auto Bind(const Handle<T>& owner, Function function, Leading... leading) {
    return Bind(&*owner, std::move(function), std::move(leading)...);
}

}  // namespace Engine
