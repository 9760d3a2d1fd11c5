/*
 * Queues calls of component methods by name, to run once after a delay or repeatedly at an
 * interval.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace Engine {

// The calls that components have scheduled by name.
class ScheduledCalls : public Tracked {
public:
    ScheduledCalls();

    void Add(Component& target, std::string_view message, float delay, std::optional<float> interval = {});
    void Cancel(const Component& target, std::string_view message);
    bool Has(const Component& target, std::string_view message) const;

private:
    struct Call {
        // Null marks a call as over; RunDue then drops it.
        Handle<Component> target;
        std::string message;
        // A moment on the clock of Time::Precise, not a delay.
        double time;
        std::optional<float> interval;

        bool Matches(const Component& component, std::string_view name) const;
    };

    void RunDue();

    std::vector<Call> calls;
};

}  // namespace Engine
