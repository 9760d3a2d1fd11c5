/*
 * Links a building's record and scene object while the building is bound, and passes calls on to
 * the building and its enclosures' controllers. Create sets the links in both directions, and
 * Dispose takes them back after disposing the enclosures. The record must be there throughout,
 * while a building that is missing later is tolerated: its queries then give false or nullptr.
 */
#include "game/world/buildings/building_controller.hpp"

#include "framework/foundation/extensions/list_extension.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"

namespace Nestwell::GameLogic::World::Buildings {

std::shared_ptr<BuildingController> BuildingController::Create(std::shared_ptr<BuildingRecord> record,
                                                               Engine::Handle<AbstractBuilding> building) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<BuildingController> controller(new BuildingController(record, building));
    record->SetController(controller);
    building->SetController(controller);
    // The links back are set by now, so EnclosureController::Create can already find this
    // controller through the record and the building.
    for (const auto& enclosure : building->Enclosures()) {
        if (!enclosure || !enclosure->Settings()) continue;
        const auto enclosureRecord = record->LoadOrCreateEnclosure(enclosure->Settings());
        controller->enclosures.push_back(EnclosureController::Create(enclosureRecord, enclosure));
    }
    return controller;
}

void BuildingController::Dispose() {
    while (!enclosures.empty()) RemoveEnclosure(enclosures.back());
    record->SetController(nullptr);
    if (!building) return;
    // The building's own link is cleared after this, so it can still reach its record while its
    // machine shuts down.
    building->ShutdownStatemachine();
    building->SetController(nullptr);
}

Engine::Handle<BuildingRuntime> BuildingController::Runtime() const { return building ? building->Runtime() : nullptr; }

bool BuildingController::IsUnlocked() const { return record->IsUnlocked(); }

AnimalType BuildingController::GetAnimalType() const { return record->Settings()->GetAnimalType(); }

bool BuildingController::IsInteractable() const { return building && building->IsInteractable(); }

void BuildingController::SetInteractable(bool value) {
    for (const auto& enclosure : enclosures) enclosure->SetInteractable(value);
    if (building) building->SetInteractable(value);
}

void BuildingController::EnableInteractableObjects(bool enable) {
    for (const auto& enclosure : enclosures) enclosure->EnableInteractableObjects(enable);
}

Engine::Handle<Engine::SceneObject> BuildingController::SetModel(Engine::Handle<Engine::SceneObject> modelTemplate) {
    return building ? building->SetModel(modelTemplate) : nullptr;
}

std::shared_ptr<EnclosureController> BuildingController::FindFirst(const Predicate& predicate) const {
    // std::cref passes the predicate on without copying it. An empty std::function throws as soon
    // as there is an enclosure to test.
    return Kavo::Extensions::ListExtension::FindFirstOrDefault(enclosures, std::cref(predicate));
}

void BuildingController::FindAll(std::vector<std::shared_ptr<EnclosureController>>& results,
                                 const Predicate& predicate) const {
    std::ranges::copy_if(enclosures, std::back_inserter(results), std::cref(predicate));
}

int BuildingController::CountAll(const Predicate& predicate) const {
    return static_cast<int>(std::ranges::count_if(enclosures, std::cref(predicate)));
}

void BuildingController::ForEachEnclosure(const EnclosureDelegate& callback) const {
    // Walks a copy, so an enclosure removed by an earlier callback is still visited, by then
    // disposed.
    for (const auto& enclosure : std::vector(enclosures)) callback(enclosure);
}

// Taken by value because Dispose passes enclosures.back(): a reference to that element would no
// longer be valid after std::erase, and the controller is still needed then.
bool BuildingController::RemoveEnclosure(std::shared_ptr<EnclosureController> enclosure) {
    if (std::erase(enclosures, enclosure) == 0) return false;
    enclosure->Dispose();
    return true;
}

}  // namespace Nestwell::GameLogic::World::Buildings
