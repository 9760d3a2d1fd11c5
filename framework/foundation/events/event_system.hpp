#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/multicast.hpp"
#include "framework/foundation/pooling/object_pool.hpp"
#include "framework/foundation/singleton/singleton.hpp"

namespace Kavo::EventSystems {

class IEvent : public Pooling::IPoolObject {};

// Events are pooled and cleared right after delivery: a listener copies what it needs.
class GameEvent : public IEvent {
public:
    void OnReturnedToPool() override {}
};

// Delivers an event at once to the listeners of its exact type, in the order they were added.
class EventSystem : public Singleton::AbstractSingleton<EventSystem> {
public:
    template <class T>
    using EventDelegate = Engine::Callback<void(const T&)>;

    template <class T>
    void AddListener(EventDelegate<T> listener) {
        ListenersOf<T>().Add(std::move(listener));
    }

    template <class T>
    void RemoveListener(const EventDelegate<T>& listener) {
        ListenersOf<T>().Remove(listener);
    }

    template <class OwnerPointer, class Class, class T>
    void AddListener(const OwnerPointer& owner, void (Class::*method)(const T&)) {
        ListenersOf<T>().Add(owner, method);
    }

    template <class OwnerPointer, class Class, class T>
    void RemoveListener(const OwnerPointer& owner, void (Class::*method)(const T&)) {
        ListenersOf<T>().Remove(owner, method);
    }

    // An error in a listener ends the delivery and reaches the sender.
    void SendEvent(std::shared_ptr<IEvent> event);

    // Takes a T from its pool, lets `initializer` fill it, and sends it.
    template <class T, class... Initializer>
    void SendEvent(Initializer&&... initializer) {
        SendEvent(Pooling::ObjectPoolManager::CreateObject<T>(std::forward<Initializer>(initializer)...));
    }

private:
    struct Channel {
        virtual ~Channel() = default;
        virtual void Deliver(const IEvent& event) const = 0;
    };

    template <class T>
    struct ChannelOf final : Channel {
        void Deliver(const IEvent& event) const override { listeners(static_cast<const T&>(event)); }

        Engine::Multicast<const T&> listeners;
    };

    template <class T>
    Engine::Multicast<const T&>& ListenersOf() {
        std::unique_ptr<Channel>& channel = channels[typeid(T)];
        if (!channel) channel = std::make_unique<ChannelOf<T>>();
        return static_cast<ChannelOf<T>&>(*channel).listeners;
    }

    std::unordered_map<std::type_index, std::unique_ptr<Channel>> channels;
};

}  // namespace Kavo::EventSystems
