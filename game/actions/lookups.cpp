/*
 * Leads from the assets and records that actions are given to the objects in the scene that they
 * act on. Each step of such a chain is tested before the next, so a missing link gives an empty
 * result and callers need to test only that. Nothing is cached: every call follows the links as
 * they are now.
 */
#include "game/actions/lookups.hpp"

#include "game/model/player/local_player.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/buildings/interactable_object.hpp"

namespace Nestwell::GameActions {

std::shared_ptr<BuildingRecord> FindBuilding(Engine::Handle<BuildingSettings> settings) {
    const auto player = LocalPlayer::Instance().Record();
    if (!settings || !player) return nullptr;
    return player->Buildings().FindFirst([settings](const auto& building) { return building->Settings() == settings; });
}

std::shared_ptr<EnclosureRecord> FindEnclosure(Engine::Handle<EnclosureSettings> settings) {
    const auto player = LocalPlayer::Instance().Record();
    if (!settings || !player) return nullptr;
    return player->Buildings().FindFirstEnclosure(
        [settings](const auto& enclosure) { return enclosure->Settings() == settings; });
}

// Goes from the record to its controller and from there to the agent; either may be missing.
Engine::Handle<AbstractAnimalAgent> AgentOf(const std::shared_ptr<AnimalRecord>& animal) {
    const auto controller = animal ? animal->GetAnimalController() : nullptr;
    return controller ? controller->AnimalAgent() : nullptr;
}

// Guests without an agent are left out, so an index into the result is not an index into Guests().
std::vector<Engine::Handle<AbstractAnimalAgent>> AgentsIn(const std::shared_ptr<EnclosureRecord>& enclosure) {
    std::vector<Engine::Handle<AbstractAnimalAgent>> agents;
    if (!enclosure) return agents;
    for (const auto& guest : enclosure->Guests()) {
        if (const auto agent = AgentOf(guest)) agents.push_back(agent);
    }
    return agents;
}

Engine::Handle<InteractableObject> ToyOf(const std::shared_ptr<InteractableObjectRecord>& toy) {
    const auto controller = toy ? toy->Controller() : nullptr;
    return controller ? controller->GetInteractableObject() : nullptr;
}

// The first kind that matches decides: an animal's record without a controller gives an empty
// target.
std::shared_ptr<IMinigameTarget> TargetOf(const Kavo::StateMachine::Parameters::AnyInstance& record) {
    if (const auto animal = record.Exactly<AnimalRecord>()) return animal->GetAnimalController();
    if (const auto enclosure = record.Exactly<EnclosureRecord>()) return enclosure->Controller();
    return nullptr;
}

FoundObject ObjectOf(Engine::Handle<Engine::Component> component) {
    // This is an optional without a value, not one that holds an empty handle, which would
    // overwrite the action's result.
    if (!component) return {};
    return component->GetSceneObject();
}

bool IsChoreDone(const EnclosureRecord& enclosure, Chore chore) {
    switch (chore) {
        case Chore::Food: return enclosure.FoodBowlState() == BowlState::Filled;
        case Chore::Water: return enclosure.WaterBowlState() == BowlState::Filled;
        case Chore::Clean: return !enclosure.IsDirty();
        case Chore::Treat: return enclosure.UsedTreat();
        case Chore::Pet: return enclosure.PetAnimal();
    }
    // Reached only by a value that is none of the enumerators, as a cast from a number can give.
    return false;
}

}  // namespace Nestwell::GameActions
