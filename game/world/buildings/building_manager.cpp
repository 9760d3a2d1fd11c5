/*
 * Binds the scene's buildings to the player's records, starts their machines, and answers searches
 * over what is bound. The list of controllers in Instance() is the shared state: Initialize adds
 * to it, and RemoveBuilding takes out and disposes, both for Shutdown and for a building that is
 * destroyed. Searches follow the order of that list.
 */
#include "game/world/buildings/building_manager.hpp"

#include "engine/scene/scenes.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "game/model/player/player.hpp"
#include "game/model/player/player_record.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/building_record.hpp"

namespace Nestwell::GameLogic::World::Buildings {

using Kavo::Extensions::ListExtension::FindFirstOrDefault;

void BuildingManager::Initialize(IPlayer& player) {
    for (const auto& building : Engine::FindComponents<AbstractBuilding>()) {
        if (!building || !building->Settings()) continue;
        const auto record = player.Record()->Buildings().LoadOrCreateRecord(building->Settings());
        // A record that has a controller is bound already, so a repeated Initialize adds just what
        // is new.
        if (!record || record->Controller()) continue;
        Instance().buildingControllers.push_back(BuildingController::Create(record, building));
        // The controller must be in the list by now: building and record hold it weakly, and the
        // machine needs the record it leads to.
        building->InitializeStatemachine();
    }
}

void BuildingManager::Shutdown() {
    // A reference to the live list, so the loop sees it shrink; a copy would never become empty.
    const std::vector<Controller>& buildings = Instance().buildingControllers;
    while (!buildings.empty()) RemoveBuilding(buildings.back());
}

// The parameter is a copy that keeps the controller alive for Dispose once the list has let it go.
bool BuildingManager::RemoveBuilding(Controller controller) {
    if (std::erase(Instance().buildingControllers, controller) == 0) return false;
    controller->Dispose();
    return true;
}

BuildingManager::Controller BuildingManager::TryGetBuilding(AnimalType animalType) {
    // A building for Hamster and Rat has 1 | 2 = 3, so asking for Hamster, which is 1, does not
    // find it.
    return FindFirstOrDefault(Instance().buildingControllers,
                              [=](const Controller& building) { return building->GetAnimalType() == animalType; });
}

Engine::Handle<BuildingRuntime> BuildingManager::TryGetBuildingRuntime(const std::shared_ptr<BuildingRecord>& record) {
    const Controller found = FindFirstOrDefault(
        Instance().buildingControllers, [&](const Controller& building) { return building->Record() == record; });
    return found ? found->Runtime() : nullptr;
}

void BuildingManager::ForEachBuilding(const BuildingDelegate& callback) {
    for (const Controller& building : std::vector(Instance().buildingControllers)) callback(building);
}

void BuildingManager::FindAllEnclosures(std::vector<std::shared_ptr<EnclosureController>>& results,
                                        const Predicate& predicate) {
    // The predicate must not add or remove buildings, as the list itself is walked here.
    for (const Controller& building : Instance().buildingControllers) building->FindAll(results, predicate);
}

int BuildingManager::CountAllEnclosure(const Predicate& predicate) {
    int count = 0;
    for (const Controller& building : Instance().buildingControllers) count += building->CountAll(predicate);
    return count;
}

std::shared_ptr<EnclosureController> BuildingManager::FindFirstEnclosure(const Predicate& predicate) {
    for (const Controller& building : Instance().buildingControllers) {
        if (auto enclosure = building->FindFirst(predicate)) return enclosure;
    }
    return nullptr;
}

}  // namespace Nestwell::GameLogic::World::Buildings
