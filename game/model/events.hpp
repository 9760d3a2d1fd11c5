/*
 * Declares the game's events and the helpers that send them. Send() hands a fill function to the
 * event system, which works with pooled event objects; the sender sets the fields there, and
 * OnReturnedToPool() clears them for the next use. An abstract base with one field resets that
 * field itself, and a type that adds fields derives through ClearedWhole instead. The
 * using-declarations at the end give the concrete events short names within Nestwell.
 */
#pragma once

#include "framework/foundation/events/event_system.hpp"
#include "game/model/fwd.hpp"

// A listener hears only events of its exact type.
namespace Nestwell::Events {

// An event with fields of its own goes back to the pool as it first came out, its bases' fields cleared too.
template <class Self, class Base>
struct ClearedWhole : Base {
    // Assigns a fresh Self over the whole object, so every field gets its default again. Self must
    // be the type that derives from this template, or the cast is invalid. An event that adds a
    // field without going through ClearedWhole would inherit a reset that misses the field, and
    // carry the old value into its next use.
    void OnReturnedToPool() override { static_cast<Self&>(*this) = Self(); }
};

namespace Animals {

struct AbstractAnimalEvent : Kavo::EventSystems::GameEvent {
    // Lets go of the record, which an idle event in the pool would otherwise keep alive.
    void OnReturnedToPool() override { Animal = {}; }

    std::shared_ptr<AnimalRecord> Animal;
};

struct SatisfactionChangedEvent final : AbstractAnimalEvent {};

}  // namespace Animals

namespace Player {

struct AbstractPlayerEvent : Kavo::EventSystems::GameEvent {
    void OnReturnedToPool() override { Player = {}; }

    // Not owned. Cleared on return, so that a pooled event holds no pointer to a player that may
    // be gone.
    IPlayer* Player = nullptr;
};

struct PlayerInitializedEvent final : AbstractPlayerEvent {};
struct PlayerShutdownEvent final : AbstractPlayerEvent {};

// Sent as it stands and also the base of the inventory events, hence not final.
struct PlayerRecordEvent : ClearedWhole<PlayerRecordEvent, AbstractPlayerEvent> {
    // The values are separate bits, so one event can report several changes; a new one must take
    // the next free power of two.
    enum class RecordChangeType { None = 0, Credits = 1, Days = 2, Inventory = 4 };

    RecordChangeType Type = RecordChangeType::None;

    // True when the two share a bit. With Type 5, Credits (1) and Inventory (4) are told and Days
    // (2) is not. Asking for None always gives false.
    bool Tells(RecordChangeType change) const { return (static_cast<int>(Type) & static_cast<int>(change)) != 0; }
};

struct PlayerCleanEnclosureEvent final : ClearedWhole<PlayerCleanEnclosureEvent, AbstractPlayerEvent> {
    std::shared_ptr<EnclosureRecord> Enclosure;
};

struct PlayerGiveFoodEvent final : ClearedWhole<PlayerGiveFoodEvent, AbstractPlayerEvent> {
    std::shared_ptr<EnclosureRecord> Enclosure;
};

struct PlayerGiveWaterEvent final : ClearedWhole<PlayerGiveWaterEvent, AbstractPlayerEvent> {
    std::shared_ptr<EnclosureRecord> Enclosure;
};

struct PlayerGiveTreatEvent final : ClearedWhole<PlayerGiveTreatEvent, AbstractPlayerEvent> {
    std::shared_ptr<AnimalRecord> Animal;
};

namespace Inventory {

// Adds no field, so the reset inherited from PlayerRecordEvent is enough here. The item events
// below do add one and therefore wrap themselves again.
struct AbstractInventoryEvent : PlayerRecordEvent {};

// `Item` is the record that was passed in, which need not be the stack.
struct ItemAddedEvent final : ClearedWhole<ItemAddedEvent, AbstractInventoryEvent> {
    std::shared_ptr<ItemRecord> Item;
};

struct ItemRemovedEvent final : ClearedWhole<ItemRemovedEvent, AbstractInventoryEvent> {
    std::shared_ptr<ItemRecord> Item;
};

}  // namespace Inventory
}  // namespace Player

namespace Quests {

// The shared Quest field is what lets SendQuestEvent() fill any of the events derived from this.
struct AbstractQuestEvent : Kavo::EventSystems::GameEvent {
    void OnReturnedToPool() override { Quest = {}; }

    std::shared_ptr<QuestRecord> Quest;
};

struct QuestStarted final : AbstractQuestEvent {};
struct QuestChangedEvent final : AbstractQuestEvent {};
struct QuestSucceeded final : AbstractQuestEvent {};
struct QuestFinished final : AbstractQuestEvent {};

}  // namespace Quests

namespace World {

struct AbstractBuildingEvent : Kavo::EventSystems::GameEvent {
    void OnReturnedToPool() override { Building = {}; }

    std::shared_ptr<BuildingRecord> Building;
};

// Also when a building is locked again.
struct BuildingUnlockEvent final : AbstractBuildingEvent {};

struct BuildingUpgradeEvent final : ClearedWhole<BuildingUpgradeEvent, AbstractBuildingEvent> {
    std::shared_ptr<UpgradeStateRecord> Upgrade;
};

}  // namespace World
}  // namespace Nestwell::Events

namespace Nestwell {

using Events::Animals::SatisfactionChangedEvent;
using Events::Player::PlayerCleanEnclosureEvent;
using Events::Player::PlayerGiveFoodEvent;
using Events::Player::PlayerGiveTreatEvent;
using Events::Player::PlayerGiveWaterEvent;
using Events::Player::PlayerInitializedEvent;
using Events::Player::PlayerRecordEvent;
using Events::Player::PlayerShutdownEvent;
using Events::Player::Inventory::ItemAddedEvent;
using Events::Player::Inventory::ItemRemovedEvent;
using Events::Quests::QuestChangedEvent;
using Events::Quests::QuestFinished;
using Events::Quests::QuestStarted;
using Events::Quests::QuestSucceeded;
using Events::World::BuildingUnlockEvent;
using Events::World::BuildingUpgradeEvent;

// `fill` takes an Event&.
template <class Event, class Fill>
void Send(Fill fill) {
    Kavo::EventSystems::EventSystem::Instance().SendEvent<Event>(fill);
}

template <class Event>
void SendQuestEvent(std::shared_ptr<QuestRecord> quest) {
    // The quest is captured by reference and moved out, so the fill has to run before this call
    // returns, and once: a second run would set a null quest.
    Send<Event>([&](Event& event) { event.Quest = std::move(quest); });
}

}  // namespace Nestwell
