/*
 * Runs component methods by name once their time has come. Add queues a call, and RunDue goes
 * through the queue in the Routines phase. A call that is over or cancelled loses its target, and
 * the end of the pass sweeps it out.
 */
#include "engine/scene/scheduled_calls.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace Engine {

bool ScheduledCalls::Call::Matches(const Component& component, std::string_view name) const {
    // An empty name matches every call of the component.
    return target == &component && (name.empty() || message == name);
}

ScheduledCalls::ScheduledCalls() { Application::Current().On(Phase::Routines).Add(this, &ScheduledCalls::RunDue); }

void ScheduledCalls::Add(Component& target, std::string_view message, float delay, std::optional<float> interval) {
    calls.push_back({target, std::string(message), Time::Precise() + delay, interval});
}

void ScheduledCalls::Cancel(const Component& target, std::string_view message) {
    for (Call& call : calls) {
        if (call.Matches(target, message)) call.target = nullptr;
    }
}

bool ScheduledCalls::Has(const Component& target, std::string_view message) const {
    return std::ranges::any_of(calls, [&](const Call& call) { return call.Matches(target, message); });
}

void ScheduledCalls::RunDue() {
    // A called method may itself Add or Cancel, so entries are reached by index, the call is
    // copied, and new ones wait for the next pass.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].target || calls[i].time > Time::Precise()) continue;
        const Call call = calls[i];
        if (call.interval) {
            // Counting from the due time keeps the rhythm: due at 2.0 with an interval of 0.5
            // gives 2.5, even if it ran at 2.1.
            calls[i].time += *call.interval;
        } else {
            calls[i].target = nullptr;
        }
        if (call.target->Receive(call.message)) continue;
        Log::Warning(fmt::format("{} has no method \"{}\" to call.", call.target->GetType().ShortName(), call.message),
                     call.target.Get());
        calls[i].target = nullptr;
    }
    std::erase_if(calls, [](const Call& call) { return !call.target; });
}

}  // namespace Engine
