#pragma once

#include "engine/scene/scene_object.hpp"

namespace Kavo::StateMachine {

// A handler on one event of a scene object's listener. It lets go of the very listener that it took, whichever object
// the action or condition names by then.
template <class Listener, auto Event>
class Subscription {
public:
    using Handler = typename std::remove_reference_t<decltype(std::declval<Listener&>().*Event)>::Handler;

    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Close(); }

    // Adds a listener to an object that has none. With no object nothing is heard.
    void Open(Engine::Handle<Engine::SceneObject> target, Handler given) {
        Close();
        if (!target) return;
        listener = Listener::Get(target);
        handler = std::move(given);
        ((*listener).*Event).Add(handler);
    }

    void Close() {
        if (listener) ((*listener).*Event).Remove(handler);
        listener = nullptr;
    }

private:
    Engine::Handle<Listener> listener;
    Handler handler;
};

}  // namespace Kavo::StateMachine
