/*
 * Defines the events that the framework sends through EventSystem. They are plain data, reused
 * from a pool, so a field that is not reset on return keeps its value for the next user.
 */
#pragma once

#include <string>

#include "engine/core/network_reachability.hpp"
#include "engine/scene/component.hpp"
#include "framework/foundation/events/event_system.hpp"

namespace Kavo::EventSystems::Events {

struct AchievementEvent final : GameEvent {
    // Assigning a default object resets every field, including any added later.
    void OnReturnedToPool() override { *this = {}; }

    std::string AchievementId;
    bool Completed = false;
    bool ShouldDisplayNotification = false;
};

struct ApplicationFocusEvent final : GameEvent {
    bool IsFocused = false;
};

struct ApplicationPauseEvent final : GameEvent {
    bool IsPaused = false;
};

struct ApplicationQuitEvent final : GameEvent {};

struct GamePauseEvent final : GameEvent {
    void OnReturnedToPool() override { Paused = false; }

    bool Paused = false;
};

// Menus belong to a higher layer, so here they are known only as components.
struct MenuSwitchEvent final : GameEvent {
    // Also clears both handles, so an idle event in the pool no longer refers to a menu.
    void OnReturnedToPool() override { *this = {}; }

    Engine::Handle<Engine::Component> PreviousMenu;
    Engine::Handle<Engine::Component> Menu;
};

struct NetworkReachabilityEvent final : GameEvent {
    void OnReturnedToPool() override { *this = {}; }

    Engine::NetworkReachability Reachability = Engine::NetworkReachability::NotReachable;
};

struct PreferenceStoreEvent final : GameEvent {
    // Resets this one field by name; a further field would need its own line here.
    void OnReturnedToPool() override { Key.clear(); }

    std::string Key;
};

struct ResolutionEvent final : GameEvent {};

}  // namespace Kavo::EventSystems::Events
