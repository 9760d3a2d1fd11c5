/*
 * Passes requests for a guest on to its agent in the scene and shows gifts and satisfaction over
 * the animal. Create is the way to get a controller, as it ties record, controller and agent
 * together. The other methods fetch the agent on each call and test it, because it can go while
 * the controller is still held.
 */
#include "game/world/animals/animal_controller.hpp"

#include "game/model/game_settings.hpp"
#include "game/model/items/item_record.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/player/player_record.hpp"
#include "game/model/screens.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_record.hpp"

namespace Nestwell::GameLogic::Animals {

std::shared_ptr<AnimalController> AnimalController::Create(std::shared_ptr<AnimalRecord> record,
                                                           Engine::Handle<AbstractAnimalAgent> agent) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AnimalController> controller(new AnimalController(record, agent));
    // The record holds this weakly and does not keep the controller alive.
    record->SetController(controller);
    agent->SetController(controller);
    return controller;
}

AnimalController::AnimalController(std::shared_ptr<AnimalRecord> record, Engine::Handle<AbstractAnimalAgent> agent)
    : AbstractAgentController(std::move(record), agent) {}

std::shared_ptr<AnimalRecord> AnimalController::GetAnimalRecord() const {
    // The unchecked cast holds because the constructor accepts nothing but an AnimalRecord.
    return std::static_pointer_cast<AnimalRecord>(Record());
}

Engine::Handle<AbstractAnimalAgent> AnimalController::AnimalAgent() const { return Agent().As<AbstractAnimalAgent>(); }

bool AnimalController::IsInteractable() const {
    const auto animal = AnimalAgent();
    return animal && animal->IsInteractable();
}

void AnimalController::SetInteractable(bool value) {
    if (const auto animal = AnimalAgent()) animal->SetInteractable(value);
}

void AnimalController::GiveTreat(const std::shared_ptr<ItemRecord>& treatItem) {
    if (const auto animal = AnimalAgent()) animal->GiveTreat(treatItem);
}

void AnimalController::React() {
    if (const auto animal = AnimalAgent()) animal->React();
}

void AnimalController::DropItem(Engine::Handle<ItemSettings> itemSettings) {
    // DropRandomItem hands its pick straight in, so this also covers a draw that yields nothing.
    if (!itemSettings) return;
    const auto item = std::make_shared<ItemRecord>(itemSettings);
    // The player gets the item even when the agent is gone; only the notice needs the animal.
    LocalPlayer::Instance().Record()->AddItem(item);
    if (const auto animal = AnimalAgent()) Screens().ShowItemCollected(animal->GetSceneObject(), item);
}

void AnimalController::DropRandomItem() { DropItem(GameSettings::GetRandomItem()); }

void AnimalController::OnAddRemoveSatisfaction(int points) {
    const auto animal = AnimalAgent();
    if (!animal) return;
    // The icon follows the satisfaction stored now, so the record has to be updated before this
    // call. Points of 2 show as "+2" and -1 as "-1". They are widened first because the absolute
    // value of the smallest int does not fit an int.
    Screens().ShowSatisfaction(animal->GetSceneObject(),
                               GameSettings::GetSatisfactionIcon(GetAnimalRecord()->Satisfaction()),
                               fmt::format("{}{}", points >= 1 ? '+' : '-', std::abs(std::int64_t{points})));
}

}  // namespace Nestwell::GameLogic::Animals
