#pragma once

#include <string>

#include "engine/core/type.hpp"

namespace Kavo::Console {

// A page of the developer console, which makes one of each registered class.
class IConsole {
public:
    static void Describe(Engine::Type<IConsole>&) {}

    virtual ~IConsole() = default;

    // The caption of its tab.
    virtual std::string Name() const = 0;
    virtual void OnGUI() = 0;
    virtual void Dispose() = 0;
};

class AbstractConsole : public IConsole {
public:
    std::string Name() const override { return Engine::ShortNameOf(typeid(*this)); }
    void OnGUI() override {}
    void Dispose() override {}
};

}  // namespace Kavo::Console
