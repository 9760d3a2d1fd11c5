#pragma once

#include "framework/foundation/database/object_database.hpp"
#include "framework/statemachine/controller.hpp"
#include "game/world/animals/animal_type.hpp"
#include "game/world/buildings/enclosure_settings.hpp"

namespace Nestwell::GameLogic::World::Buildings {

// A building as the designers describe it. Its graph is the building's upgrade machine.
class BuildingSettings final : public Kavo::StateMachine::StateMachineController {
public:
    static void Describe(Engine::Type<BuildingSettings>& type);

    const std::string& Id() const override { return id; }
    Kavo::StateMachine::GraphClasses Classes() const override;

    Engine::Handle<Engine::Sprite> Image() const { return image; }
    Engine::Handle<Engine::Sprite> AnimalTypeIcon() const { return animalTypeIcon; }
    // Localization ids.
    const std::string& BuildingName() const { return buildingName; }
    const std::string& Description() const { return description; }
    std::string GetLocalizedName() const;
    std::string GetLocalizedDescription() const;

    AnimalType GetAnimalType() const { return animalType; }
    // In a new game.
    bool IsUnlocked() const { return isUnlockedByDefault; }
    int UnlockCosts() const { return unlockCredits; }
    Engine::Handle<ItemSettings> FoodItem() const { return foodItem; }
    Engine::Handle<ItemSettings> TreatItem() const { return treatItem; }

    const std::vector<Engine::Handle<EnclosureSettings>>& Enclosures() const { return enclosures; }
    Engine::Handle<EnclosureSettings> GetEnclosureSettingsById(std::string_view enclosureId) const;

    Engine::Handle<BuildingStatemachine> GetBuildingStatemachine() const;
    // The upgrade that a breadth-first walk of the graph meets just before this one, whatever their levels.
    Engine::Handle<UpgradeState> GetPreviousUpgradeState(Engine::Handle<Kavo::Graphs::INode> startNode) const;

private:
    void OnEnable() override;

    std::string id;
    Engine::Handle<Engine::Sprite> image;
    Engine::Handle<Engine::Sprite> animalTypeIcon;
    std::string buildingName;
    std::string description;
    AnimalType animalType = AnimalType::Dog;
    bool isUnlockedByDefault = false;
    int unlockCredits = 0;
    std::vector<Engine::Handle<EnclosureSettings>> enclosures;
    Engine::Handle<ItemSettings> foodItem;
    Engine::Handle<ItemSettings> treatItem;
};

class BuildingDatabase final : public Kavo::Database::AbstractGenericObjectDatabase<BuildingSettings> {
public:
    // Both append to `buildings`, and nothing when no database is registered.
    static void GetAllBuildings(std::vector<Asset>& buildings);
    static void FindAllStatic(std::vector<Asset>& buildings, const std::function<bool(Asset)>& predicate);
};

}  // namespace Nestwell::GameLogic::World::Buildings
