#pragma once

#include "game/actions/groups.hpp"
#include "game/actions/lookups.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_record.hpp"

namespace Nestwell::GameActions {

// Handlers on the pointer events of animals. It lets go of the very animals that it took, whichever ones the graph's
// parameters name by then.
class AnimalSubscriptions {
public:
    using Event = AbstractAnimalAgent::PointerEvent AbstractAnimalAgent::*;
    using Handler = AbstractAnimalAgent::PointerEvent::Handler;

    // With no agent nothing is heard.
    void Add(Handle<AbstractAnimalAgent> agent, Event event, Handler handler) {
        if (!agent) return;
        ((*agent).*event).Add(handler);
        entries.push_back({agent, event, std::move(handler)});
    }

    void Clear() {
        for (const auto& [agent, event, handler] : entries) {
            if (agent) ((*agent).*event).Remove(handler);
        }
        entries.clear();
    }

private:
    struct Entry {
        Handle<AbstractAnimalAgent> agent;
        Event event;
        Handler handler;
    };

    std::vector<Entry> entries;
};

// A flag that the pointer events of one animal switch while its state lasts. Nothing here clears it between visits.
template <class Base>
class AnimalEventCondition : public Base {
public:
    static void Describe(Engine::Type<AnimalEventCondition>& type) {
        type.template Base<Base>().Field("animal", &AnimalEventCondition::animal);
    }

    void OnStateEntered() final {
        subscriptions.Clear();
        Begin();
    }
    void OnStateExit() final { subscriptions.Clear(); }
    bool Validate() final { return isValid; }

protected:
    virtual void Begin() = 0;

    void Listen(AnimalSubscriptions::Event event, AnimalSubscriptions::Handler handler) {
        subscriptions.Add(AgentOf(animal.Value().template Exactly<AnimalRecord>()), event, std::move(handler));
    }

    void SetOn(AnimalSubscriptions::Event event, bool value) {
        Listen(event, Engine::Bind(this, [this, value] { isValid = value; }));
    }

    bool isValid = false;

private:
    InstanceParameter animal;
    AnimalSubscriptions subscriptions;
};

}  // namespace Nestwell::GameActions
