#pragma once

#include "framework/foundation/events/event_system.hpp"
#include "game/model/fwd.hpp"

// A listener hears only events of its exact type.
namespace Nestwell::Events {

namespace Animals {

struct AbstractAnimalEvent : Kavo::EventSystems::GameEvent {
    void OnReturnedToPool() override { Animal = {}; }

    std::shared_ptr<AnimalRecord> Animal;
};

struct SatisfactionChangedEvent final : AbstractAnimalEvent {};

}  // namespace Animals

namespace Player {

struct AbstractPlayerEvent : Kavo::EventSystems::GameEvent {
    void OnReturnedToPool() override { Player = {}; }

    IPlayer* Player = nullptr;
};

struct PlayerInitializedEvent final : AbstractPlayerEvent {};
struct PlayerShutdownEvent final : AbstractPlayerEvent {};

struct PlayerRecordEvent : AbstractPlayerEvent {
    enum class RecordChangeType { None = 0, Credits = 1, Days = 2, Inventory = 4 };

    void OnReturnedToPool() override { *this = {}; }

    RecordChangeType Type = RecordChangeType::None;
};

struct PlayerCleanEnclosureEvent final : AbstractPlayerEvent {
    void OnReturnedToPool() override { *this = {}; }

    std::shared_ptr<EnclosureRecord> Enclosure;
};

struct PlayerGiveFoodEvent final : AbstractPlayerEvent {
    void OnReturnedToPool() override { *this = {}; }

    std::shared_ptr<EnclosureRecord> Enclosure;
};

struct PlayerGiveWaterEvent final : AbstractPlayerEvent {
    void OnReturnedToPool() override { *this = {}; }

    std::shared_ptr<EnclosureRecord> Enclosure;
};

struct PlayerGiveTreatEvent final : AbstractPlayerEvent {
    void OnReturnedToPool() override { *this = {}; }

    std::shared_ptr<AnimalRecord> Animal;
};

namespace Inventory {

struct AbstractInventoryEvent : PlayerRecordEvent {};

// `Item` is the record that was passed in, which need not be the stack.
struct ItemAddedEvent final : AbstractInventoryEvent {
    void OnReturnedToPool() override { *this = {}; }

    std::shared_ptr<ItemRecord> Item;
};

struct ItemRemovedEvent final : AbstractInventoryEvent {
    void OnReturnedToPool() override { *this = {}; }

    std::shared_ptr<ItemRecord> Item;
};

}  // namespace Inventory
}  // namespace Player

namespace Quests {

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

struct BuildingUpgradeEvent final : AbstractBuildingEvent {
    void OnReturnedToPool() override { *this = {}; }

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
    Send<Event>([&](Event& event) { event.Quest = std::move(quest); });
}

}  // namespace Nestwell
