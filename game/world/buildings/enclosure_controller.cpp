/*
 * Links an enclosure's record, which holds the state, with the scene object that shows it. Create
 * sets up both links and pushes the whole state to the scene; after that the record calls the
 * Update methods when its values change, and they read the current value back from it. Taps arrive
 * in TryInteraction, which leads to the minigame or to the unlock dialog. Dispose takes the links
 * apart again, toys first.
 */
#include "game/world/buildings/enclosure_controller.hpp"

#include "framework/foundation/general/routine.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/screens.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/furniture.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::GameLogic::World::Buildings {

std::shared_ptr<EnclosureController> EnclosureController::Create(std::shared_ptr<EnclosureRecord> record,
                                                                 Engine::Handle<Enclosure> enclosure) {
    // The private constructor rules out make_shared. TryInteraction calls shared_from_this, so the
    // controller has to be owned by a shared_ptr.
    std::shared_ptr<EnclosureController> controller(new EnclosureController(record, enclosure));
    record->SetController(controller);
    // This link must exist before the updates below, because the enclosure's UpdateUnlocked
    // reaches the bowls through its controller. UpdateEnclosureState has to follow the binding,
    // which leaves the toys switched off.
    enclosure->SetController(controller);
    controller->BindInteractableObjects();
    controller->UpdateDirt(true);
    controller->UpdateUnlocked(true);
    controller->UpdateEnclosureState();
    return controller;
}

void EnclosureController::BindInteractableObjects() {
    for (const auto& object : enclosure->InteractableObjects()) {
        if (!object) continue;
        object->SetInteractable(false);
        // A toy without settings has no id to find a record by, so it gets neither record nor
        // controller, yet it is still switched on and off with the others.
        if (!object->Settings()) continue;
        const auto objectRecord = record->LoadOrCreateInteractableObject(object->Settings());
        interactableObjects.push_back(InteractableObjectController::Create(objectRecord, object));
    }
}

void EnclosureController::Dispose() {
    // Runs in reverse order of binding, and a toy leaves the list only after its Dispose has
    // returned.
    for (; !interactableObjects.empty(); interactableObjects.pop_back()) interactableObjects.back()->Dispose();
    record->SetController(nullptr);
    // The scene object can be destroyed before this runs, whereas the record is kept alive by the
    // pointer held here.
    if (enclosure) enclosure->SetController(nullptr);
}

std::shared_ptr<BuildingController> EnclosureController::GetBuildingController() const {
    const auto building = record->GetBuildingRecord();
    return building ? building->Controller() : nullptr;
}

bool EnclosureController::IsInteractable() const { return enclosure && enclosure->IsInteractable(); }

void EnclosureController::SetInteractable(bool value) {
    if (enclosure) enclosure->SetInteractable(value);
}

void EnclosureController::EnableInteractableObjects(bool enable) {
    if (enclosure) enclosure->EnableInteractableObjects(enable);
}

void EnclosureController::UpdateFoodBowl(bool immediately) {
    if (const auto bowl = enclosure ? enclosure->FoodBowl() : nullptr) {
        // The bowl is given the lock state too, so it needs a refresh on unlocking as well as on a
        // change of its contents.
        bowl->UpdateState(FoodBowlState(), IsUnlocked(), immediately);
    }
}

void EnclosureController::UpdateWaterBowl(bool immediately) {
    if (const auto bowl = enclosure ? enclosure->WaterBowl() : nullptr) {
        bowl->UpdateState(WaterBowlState(), IsUnlocked(), immediately);
    }
}

void EnclosureController::UpdateDirt(bool immediately) {
    if (enclosure) enclosure->UpdateDirt(IsDirty(), immediately);
}

void EnclosureController::UpdateUnlocked(bool immediately) {
    if (enclosure) enclosure->UpdateUnlocked(immediately);
}

void EnclosureController::TryInteraction() {
    if (const auto current = MinigameRuntimeManager::Current(); current && current->IsRunning()) return;
    // A callback may arrive after the game was shut down.
    if (record->Controller().get() != this) return;

    const auto building = record->GetBuildingRecord();
    if (building->IsUnlocked()) {
        MinigameRuntimeManager::StartMinigame(MinigameDatabase::EnclosureMinigame(), shared_from_this());
    } else {
        Screens().ShowUnlockBuilding(building, Engine::Bind(this, &EnclosureController::HandleUnlockDialogHiddenEvent));
    }
}

// A building that was just unlocked is offered its first guests, and then their enclosure opens.
void EnclosureController::HandleUnlockDialogHiddenEvent() {
    const auto building = record->GetBuildingRecord();
    if (!building || !building->IsUnlocked()) return;
    // This may be another enclosure than the one that was tapped.
    const auto vacant = building->FindFirst([](const auto& other) { return other->IsEmpty() && other->IsUnlocked(); });
    if (!vacant) return;

    Engine::Callback<> open = [vacant] {
        // The controller is looked up only when the callback runs, as it may be gone or replaced
        // by then. The building is unlocked at this point, so the call doesn't lead back to the
        // dialog.
        if (const auto controller = vacant->Controller()) controller->TryInteraction();
    };
    Kavo::General::Routine::Create(MissionManager::StartMissions(LocalPlayer::Instance(), {vacant}, open));
}

std::shared_ptr<AnimalController> EnclosureController::FindFirst(
    const std::function<bool(const std::shared_ptr<AnimalController>&)>& predicate) const {
    for (const auto& guest : record->Guests()) {
        // A guest that has no controller at the moment is skipped, so the predicate never gets
        // null.
        if (auto animal = guest->GetAnimalController(); animal && predicate(animal)) return animal;
    }
    return nullptr;
}

const Spawnpoint* EnclosureController::GetRandomFreeSpawnpoint() const {
    if (!enclosure) return nullptr;
    const auto guests = record->Guests();
    return PickSpawnpoint(enclosure->Spawnpoints(), [&](const Spawnpoint& spawnpoint) {
        // Addresses are compared, so a guest holds a place only if its GetSpawnpoint returns that
        // very element of the enclosure's list. With four spawnpoints and guests on two of them,
        // the other two are left to pick from.
        return std::ranges::find(guests, &spawnpoint, &AnimalRecord::GetSpawnpoint) == guests.end();
    });
}

}  // namespace Nestwell::GameLogic::World::Buildings
