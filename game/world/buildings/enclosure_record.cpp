/*
 * Holds the saved state of an enclosure and its toys, whether or not a scene is showing them.
 * Setters that affect the scene write the field first and then have the bound controller, if there
 * is one, refresh the matching part. Settings are saved as an id and looked up through the owner,
 * a toy's through its enclosure and an enclosure's through its building, so a loaded record can
 * resolve them only once its owner is linked. Adding or removing a guest changes both the list
 * here and the animal's own link to its enclosure.
 */
#include "game/world/buildings/enclosure_record.hpp"

#include "framework/foundation/extensions/list_extension.hpp"
#include "game/model/guest_list.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/interactable_object.hpp"

namespace Nestwell::GameLogic::World::Buildings {

using Kavo::Extensions::ListExtension::FindFirstOrDefault;
using Kavo::Serialization::Serializable;

// The cached settings are not among the fields, so a loaded record starts without them and
// Settings() finds them again by id.
void EnclosureRecord::Describe(Engine::Type<EnclosureRecord>& type) {
    Serializable(type)
        .Base<SerializedUnique>()
        .Field("isUnlocked", &EnclosureRecord::isUnlocked)
        .Field("isDirty", &EnclosureRecord::isDirty)
        .Field("usedTreat", &EnclosureRecord::usedTreat)
        .Field("petAnimal", &EnclosureRecord::petAnimal)
        .Field("pampered", &EnclosureRecord::pampered)
        .Field("building", &EnclosureRecord::building)
        .Field("enclosureSettingsId", &EnclosureRecord::enclosureSettingsId)
        .Field("waterBowlState", &EnclosureRecord::waterBowlState)
        .Field("foodBowlState", &EnclosureRecord::foodBowlState)
        .Field("interactableObjects", &EnclosureRecord::interactableObjects, Engine::Required)
        .Field("animals", &EnclosureRecord::animals);
}

// The settings must not be null. Their unlock flag is only the starting value; from then on the
// record keeps its own.
EnclosureRecord::EnclosureRecord(Engine::Handle<EnclosureSettings> settings,
                                 const std::shared_ptr<BuildingRecord>& buildingRecord)
    : isUnlocked(settings->IsUnlocked()),
      building(buildingRecord),
      enclosureSettingsId(settings->Id()),
      cachedEnclosureSettings(settings) {}

Engine::Handle<EnclosureSettings> EnclosureRecord::Settings() const {
    if (cachedEnclosureSettings) return cachedEnclosureSettings;
    const auto owner = GetBuildingRecord();
    const auto ownerSettings = owner ? owner->Settings() : nullptr;
    // A failed lookup leaves the cache null, so the next call tries again, for instance once the
    // building has been linked.
    if (ownerSettings) cachedEnclosureSettings = ownerSettings->GetEnclosureSettingsById(enclosureSettingsId);
    return cachedEnclosureSettings;
}

AnimalType EnclosureRecord::GetAnimalType() const {
    const auto settings = Settings();
    // Without settings or their building link the result is the enum's zero value, not an error.
    return settings && settings->Building() ? settings->Building()->GetAnimalType() : AnimalType{};
}

void EnclosureRecord::SetBuildingRecord(const std::shared_ptr<BuildingRecord>& value) {
    building.SetRecord(value);
    // Detaching with null keeps the settings already found, as they could not be looked up without
    // an owner. A new owner drops them, because the id has to be resolved in that building's list.
    if (value) cachedEnclosureSettings = nullptr;
}

Engine::Handle<Enclosure> EnclosureRecord::GetEnclosure() const {
    const auto bound = Controller();
    return bound ? bound->GetEnclosure() : nullptr;
}

bool EnclosureRecord::IsUnlocked() const {
    const auto owner = GetBuildingRecord();
    // An enclosure with its own flag set stays locked while its building is. When the building
    // opens, the result turns true without any setter of this record running, so nothing here
    // refreshes the scene for it.
    return isUnlocked && owner && owner->IsUnlocked();
}

template <class Value>
void EnclosureRecord::Change(Value& field, Value value, void (EnclosureController::*refresh)(bool immediately)) {
    // The exchange stores the new value and returns the old one, so the field is up to date when
    // the refresh reads it back through the controller. Making a dirty enclosure dirty again ends
    // here without a refresh.
    if (std::exchange(field, value) == value) return;
    if (const auto bound = Controller()) std::invoke(refresh, bound, false);
}

void EnclosureRecord::SetUnlocked(bool value) { Change(isUnlocked, value, &EnclosureController::UpdateUnlocked); }

void EnclosureRecord::SetDirty(bool value) { Change(isDirty, value, &EnclosureController::UpdateDirt); }

void EnclosureRecord::SetFoodBowlState(BowlState value) {
    Change(foodBowlState, value, &EnclosureController::UpdateFoodBowl);
}

void EnclosureRecord::SetWaterBowlState(BowlState value) {
    Change(waterBowlState, value, &EnclosureController::UpdateWaterBowl);
}

// Writes the fields directly, since the setters would refresh with `immediately` false. Here bowls
// and dirt are shown at once, even where nothing changed.
void EnclosureRecord::OnDayCycled() {
    waterBowlState = foodBowlState = BowlState::Empty;
    // One guest is enough to make the enclosure dirty, while an empty one comes out clean even if
    // it was dirty before.
    isDirty = !IsEmpty();
    usedTreat = petAnimal = pampered = false;
    if (const auto bound = Controller()) {
        bound->UpdateWaterBowl(true);
        bound->UpdateFoodBowl(true);
        bound->UpdateDirt(true);
    }
}

std::shared_ptr<InteractableObjectRecord> EnclosureRecord::TryGetInteractableObject(
    Engine::Handle<InteractableObjectSettings> settings) const {
    // Null settings must match nothing; without that test they would equal a record whose own
    // settings can't be found.
    return FindFirstOrDefault(interactableObjects,
                              [settings](const auto& object) { return settings && object->Settings() == settings; });
}

std::shared_ptr<InteractableObjectRecord> EnclosureRecord::LoadOrCreateInteractableObject(
    Engine::Handle<InteractableObjectSettings> settings) {
    // Comparing ids works even for a stored record whose settings don't resolve, so such a toy
    // isn't given a second record.
    const auto hasId = [settings](const auto& object) { return object->SettingsId() == settings->Id(); };
    if (auto known = FindFirstOrDefault(interactableObjects, hasId)) return known;
    // shared_from_this needs this record to be owned by a shared_ptr already, which rules out a
    // call from its constructor.
    return interactableObjects.emplace_back(std::make_shared<InteractableObjectRecord>(settings, shared_from_this()));
}

int EnclosureRecord::UnlockedInteractableObjectCount() const {
    const auto settings = Settings();
    if (!settings) return 0;
    return static_cast<int>(std::ranges::count_if(settings->InteractableObjects(), [this](const auto& toy) {
        const auto record = TryGetInteractableObject(toy);
        // A toy without a record counts by the flag a new record would start with. In an unlocked
        // enclosure with one toy recorded as unlocked, one recorded as locked and one unrecorded
        // but unlocked in its settings, the count is 2.
        return record ? record->IsUnlocked() : IsUnlocked() && toy->IsUnlocked();
    }));
}

std::vector<std::shared_ptr<AnimalRecord>> EnclosureRecord::Guests() const { return GuestList::Resolve(animals); }

std::shared_ptr<AnimalRecord> EnclosureRecord::GetAnimal(int index) const { return GuestList::At(animals, index); }

void EnclosureRecord::ForEachAnimal(const AnimalDelegate& callback) const {
    // Guests() returns a separate list, so a callback may add or remove guests without upsetting
    // the loop.
    for (const auto& guest : Guests()) callback(guest);
}

bool EnclosureRecord::AddAnimal(const std::shared_ptr<AnimalRecord>& animal) {
    // If the list refuses the animal, its link and the toys stay as they were.
    if (!GuestList::Add(animals, animal)) return false;
    animal->SetEnclosure(shared_from_this());
    // The first guest switches the toys on, and in RemoveAnimal the departure of the last one
    // switches them off.
    if (const auto bound = Controller()) bound->UpdateEnclosureState();
    return true;
}

// Taken by value, so the animal stays alive for SetEnclosure after the list has let go of it.
bool EnclosureRecord::RemoveAnimal(std::shared_ptr<AnimalRecord> animal) {
    if (!GuestList::Remove(animals, animal)) return false;
    animal->SetEnclosure(nullptr);
    if (const auto bound = Controller()) bound->UpdateEnclosureState();
    return true;
}

bool EnclosureRecord::AddRemoveSatisfaction(int points) {
    bool allAccepted = true;
    // &= doesn't stop early, so the points still reach the guests after one that refuses: true,
    // false, true means three calls and the answer false. With no guests the answer is true.
    for (const auto& guest : Guests()) allAccepted &= guest->AddRemoveSatisfaction(points);
    return allAccepted;
}

int EnclosureRecord::GetAverageSatisfaction() const { return GuestList::AverageSatisfaction(animals); }

void InteractableObjectRecord::Describe(Engine::Type<InteractableObjectRecord>& type) {
    Serializable(type)
        .Base<SerializedUnique>()
        .Field("isUnlocked", &InteractableObjectRecord::isUnlocked)
        .Field("enclosure", &InteractableObjectRecord::enclosure)
        .Field("interactableSettingsId", &InteractableObjectRecord::interactableSettingsId);
}

InteractableObjectRecord::InteractableObjectRecord(Engine::Handle<InteractableObjectSettings> settings,
                                                   const std::shared_ptr<EnclosureRecord>& enclosureRecord)
    : isUnlocked(settings->IsUnlocked()),
      enclosure(enclosureRecord),
      interactableSettingsId(settings->Id()),
      cachedSettings(settings) {}

Engine::Handle<InteractableObjectSettings> InteractableObjectRecord::Settings() const {
    if (cachedSettings) return cachedSettings;
    const auto owner = GetEnclosureRecord();
    const auto ownerSettings = owner ? owner->Settings() : nullptr;
    // The enclosure may have to ask its building for its own settings first, so without that link
    // this can stay null.
    if (ownerSettings) cachedSettings = ownerSettings->GetInteractableObjectSettingsById(interactableSettingsId);
    return cachedSettings;
}

void InteractableObjectRecord::SetEnclosureRecord(const std::shared_ptr<EnclosureRecord>& value) {
    enclosure.SetRecord(value);
    // As with an enclosure and its building, only a new owner clears the cache.
    if (value) cachedSettings = nullptr;
}

bool InteractableObjectRecord::IsUnlocked() const {
    const auto owner = GetEnclosureRecord();
    // Three flags have to agree, the toy's, the enclosure's and the building's, because the
    // owner's IsUnlocked() asks its building in turn.
    return isUnlocked && owner && owner->IsUnlocked();
}

void InteractableObjectRecord::SetUnlocked(bool value) {
    // Compares the toy's own flag, so the controller is told of a change even while a locked
    // enclosure keeps IsUnlocked() false.
    if (std::exchange(isUnlocked, value) == value) return;
    if (const auto bound = Controller()) bound->UpdateUnlocked(false);
}

}  // namespace Nestwell::GameLogic::World::Buildings
