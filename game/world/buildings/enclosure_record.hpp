#pragma once

#include "framework/foundation/serialization/serialized_unique.hpp"
#include "game/model/record_ref.hpp"
#include "game/world/animals/animal_type.hpp"
#include "game/world/buildings/enclosure_settings.hpp"

namespace Nestwell::GameLogic::World::Buildings {

// WasFilled shows as half full.
enum class BowlState { Empty, Filled, WasFilled };

// An enclosure's guests, daily needs and toys. A changed bowl, dirt or unlock flag is animated in the scene.
class EnclosureRecord final : public Kavo::Serialization::SerializedUnique,
                              public std::enable_shared_from_this<EnclosureRecord> {
public:
    using AnimalDelegate = std::function<void(const std::shared_ptr<AnimalRecord>&)>;

    static void Describe(Engine::Type<EnclosureRecord>& type);

    EnclosureRecord(Engine::Handle<EnclosureSettings> settings, const std::shared_ptr<BuildingRecord>& buildingRecord);
    explicit EnclosureRecord(Kavo::Serialization::ForReading reading) : SerializedUnique(reading) {}

    const std::string& EnclosureSettingId() const { return enclosureSettingsId; }
    // Empty when the building no longer has an enclosure of that id.
    Engine::Handle<EnclosureSettings> Settings() const;
    // No species at all without settings.
    AnimalType GetAnimalType() const;

    std::shared_ptr<BuildingRecord> GetBuildingRecord() const { return building.Record(); }
    void SetBuildingRecord(const std::shared_ptr<BuildingRecord>& value);
    std::shared_ptr<EnclosureController> Controller() const { return controller.lock(); }
    void SetController(const std::shared_ptr<EnclosureController>& value) { controller = value; }
    Engine::Handle<Enclosure> GetEnclosure() const;

    // True only while its building is unlocked too.
    bool IsUnlocked() const;
    void SetUnlocked(bool value);
    bool IsDirty() const { return isDirty; }
    void SetDirty(bool value);
    BowlState FoodBowlState() const { return foodBowlState; }
    void SetFoodBowlState(BowlState value);
    BowlState WaterBowlState() const { return waterBowlState; }
    void SetWaterBowlState(BowlState value);
    bool UsedTreat() const { return usedTreat; }
    void SetUsedTreat(bool value) { usedTreat = value; }
    bool PetAnimal() const { return petAnimal; }
    void SetPetAnimal(bool value) { petAnimal = value; }
    // Whether a guest has had its wash or grooming today, to the end.
    bool Pampered() const { return pampered; }
    void SetPampered(bool value) { pampered = value; }

    // Empties the bowls; guests leave dirt behind.
    void OnDayCycled();

    std::shared_ptr<InteractableObjectRecord> TryGetInteractableObject(
        Engine::Handle<InteractableObjectSettings> settings) const;
    std::shared_ptr<InteractableObjectRecord> LoadOrCreateInteractableObject(
        Engine::Handle<InteractableObjectSettings> settings);
    // The toys that show, of those the settings give it.
    int UnlockedInteractableObjectCount() const;

    bool IsEmpty() const { return animals.empty(); }
    const std::vector<AnimalRecordRef>& Animals() const { return animals; }
    // The records behind Animals, without any that cannot be found.
    std::vector<std::shared_ptr<AnimalRecord>> Guests() const;
    // Empty for an index out of range.
    std::shared_ptr<AnimalRecord> GetAnimal(int index) const;
    // The callback may add and remove guests.
    void ForEachAnimal(const AnimalDelegate& callback) const;
    bool AddAnimal(const std::shared_ptr<AnimalRecord>& animal);
    bool RemoveAnimal(std::shared_ptr<AnimalRecord> animal);

    // Every guest is asked. True when none refused.
    bool AddRemoveSatisfaction(int points);
    // Rounded down; 0 without guests.
    int GetAverageSatisfaction() const;

private:
    template <class Value>
    void Change(Value& field, Value value, void (EnclosureController::*refresh)(bool));

    bool isUnlocked = false;
    bool isDirty = false;
    bool usedTreat = false;
    bool petAnimal = false;
    bool pampered = false;
    BuildingRecordRef building;
    std::string enclosureSettingsId;
    BowlState waterBowlState = BowlState::Empty;
    BowlState foodBowlState = BowlState::Empty;
    std::vector<std::shared_ptr<InteractableObjectRecord>> interactableObjects;
    std::vector<AnimalRecordRef> animals;
    std::weak_ptr<EnclosureController> controller;
    mutable Engine::Handle<EnclosureSettings> cachedEnclosureSettings;
};

class InteractableObjectRecord final : public Kavo::Serialization::SerializedUnique {
public:
    static void Describe(Engine::Type<InteractableObjectRecord>& type);

    InteractableObjectRecord(Engine::Handle<InteractableObjectSettings> settings,
                             const std::shared_ptr<EnclosureRecord>& enclosureRecord);
    explicit InteractableObjectRecord(Kavo::Serialization::ForReading reading) : SerializedUnique(reading) {}

    const std::string& SettingsId() const { return interactableSettingsId; }
    // Empty when the enclosure no longer has an object of that id.
    Engine::Handle<InteractableObjectSettings> Settings() const;

    std::shared_ptr<EnclosureRecord> GetEnclosureRecord() const { return enclosure.Record(); }
    void SetEnclosureRecord(const std::shared_ptr<EnclosureRecord>& value);
    std::shared_ptr<InteractableObjectController> Controller() const { return controller.lock(); }
    void SetController(const std::shared_ptr<InteractableObjectController>& value) { controller = value; }

    // True only while its enclosure counts as unlocked too.
    bool IsUnlocked() const;
    void SetUnlocked(bool value);

private:
    bool isUnlocked = false;
    EnclosureRecordRef enclosure;
    std::string interactableSettingsId;
    mutable Engine::Handle<InteractableObjectSettings> cachedSettings;
    std::weak_ptr<InteractableObjectController> controller;
};

}  // namespace Nestwell::GameLogic::World::Buildings
