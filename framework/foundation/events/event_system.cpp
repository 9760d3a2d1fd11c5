/*
 * Picks the channel by the event's runtime type; an event without listeners still goes back to its
 * pool.
 */
#include "framework/foundation/events/event_system.hpp"

namespace Kavo::EventSystems {

void EventSystem::SendEvent(std::shared_ptr<IEvent> event) {
    if (!event) return;
    if (const auto channel = channels.find(typeid(*event)); channel != channels.end()) channel->second->Deliver(*event);
    Pooling::ObjectPoolManager::ReturnObject(std::move(event));
}

}  // namespace Kavo::EventSystems
