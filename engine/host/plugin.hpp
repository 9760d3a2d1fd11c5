#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Optional code that is known only by name. It is part of the program and registers itself with the running
// application: no library is ever loaded. A plug-in that is missing tests false and has no operations.
//
// An operation is found by its name and its exact parameter types. An error in it reaches the caller.
class Plugin {
public:
    static Plugin Register(const std::string& name);
    static Plugin Find(std::string_view name);
    // One that is handed out by another's operation.
    static Plugin Unnamed();

    explicit operator bool() const { return operations != nullptr; }

    template <class Function>
    Plugin& Offer(std::string name, Function function) {
        operations->emplace(std::move(name), Erase(std::function(std::move(function))));
        return *this;
    }

    // False when there is no such operation.
    template <class... Arguments>
    bool Call(std::string_view name, const Arguments&... arguments) const {
        return Invoke<Passed<Arguments>...>(name, arguments...).has_value();
    }

    template <class Result, class... Arguments>
    Result Ask(std::string_view name, Result otherwise, const Arguments&... arguments) const {
        const std::optional<std::any> answer = Invoke<Passed<Arguments>...>(name, arguments...);
        return answer ? std::any_cast<Result>(*answer) : otherwise;
    }

private:
    using Operations = std::multimap<std::string, std::any, std::less<>>;

    template <class... Parameters>
    using Operation = std::function<std::any(const Parameters&...)>;
    // A literal is passed as a string.
    template <class T>
    using Passed = std::conditional_t<std::is_array_v<T>, std::string, T>;

    template <class Result, class... Parameters>
    static Operation<std::decay_t<Parameters>...> Erase(std::function<Result(Parameters...)> function) {
        return [function = std::move(function)](const std::decay_t<Parameters>&... arguments) -> std::any {
            if constexpr (std::is_void_v<Result>) {
                function(arguments...);
                return {};
            } else {
                return function(arguments...);
            }
        };
    }

    template <class... Parameters>
    std::optional<std::any> Invoke(std::string_view name, const Parameters&... arguments) const {
        const std::any* found = FindOperation(name, typeid(Operation<Parameters...>));
        if (!found) return std::nullopt;
        return std::any_cast<const Operation<Parameters...>&>(*found)(arguments...);
    }

    const std::any* FindOperation(std::string_view name, const std::type_info& type) const;

    std::shared_ptr<Operations> operations;
};

}  // namespace Engine
