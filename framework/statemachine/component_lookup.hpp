#pragma once

#include "framework/statemachine/parameters/slots.hpp"

namespace Kavo::StateMachine {

// When an action or a condition looks for the component that it works on.
enum class Lookup {
    EveryUse,
    // An entry without a target keeps what the last one found.
    AtEntry,
    // At first use. It stays with that component while it lives, even when the target changes.
    Cached
};

// Where it looks. The target itself always comes first.
enum class Search { Self, Children, ChildrenEvenInactive };

template <class C, Lookup When, Search Where = Search::Self>
class ComponentLookup {
public:
    void Enter(const SceneObjectParameter& target) {
        if (When != Lookup::AtEntry) return;
        if (const Engine::Handle<Engine::SceneObject> object = target.Value()) found = Find(*object);
    }

    Engine::Handle<C> Get(const SceneObjectParameter& target) {
        if (When == Lookup::AtEntry || (When == Lookup::Cached && found)) return found;
        const Engine::Handle<Engine::SceneObject> object = target.Value();
        return found = object ? Find(*object) : nullptr;
    }

private:
    static Engine::Handle<C> Find(const Engine::SceneObject& object) {
        if (Where == Search::Self) return object.GetComponent<C>();
        return object.GetComponentInChildren<C>(Where == Search::ChildrenEvenInactive);
    }

    Engine::Handle<C> found;
};

}  // namespace Kavo::StateMachine
