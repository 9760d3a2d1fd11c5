#pragma once

#include <utility>

namespace Engine {

// Runs a function when the scope is left, however it is left.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { function(); }

private:
    Function function;
};

}  // namespace Engine
