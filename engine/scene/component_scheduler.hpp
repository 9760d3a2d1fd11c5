#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace Engine {

// Calls the start and per-frame hooks of the running components, in the order they were enabled.
class ComponentScheduler : public Tracked {
public:
    ComponentScheduler();

    void Enlist(Component& component);

private:
    struct Entry {
        Handle<Component> component;
        std::uint32_t run;

        // Null once the component has been disabled, even if it was enabled again.
        Component* Get() const;
    };

    using Hook = void (Component::*)();

    void StartPending();
    void Run(std::vector<Entry>* entries, Hook hook);

    std::vector<Entry> starting;
    std::vector<Entry> fixedUpdating;
    std::vector<Entry> updating;
    std::vector<Entry> lateUpdating;
};

}  // namespace Engine
