#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.hpp"
#include "game/world/animals/animal_type.hpp"

namespace Nestwell::GameLogic::World::Buildings {

// Binds a building's record to its scene object, and owns the controllers of its enclosures.
class BuildingController final {
public:
    using Predicate = std::function<bool(const std::shared_ptr<EnclosureController>&)>;
    using EnclosureDelegate = std::function<void(const std::shared_ptr<EnclosureController>&)>;

    // Also links the record and the building back to it, and binds the enclosures.
    static std::shared_ptr<BuildingController> Create(std::shared_ptr<BuildingRecord> record,
                                                      Engine::Handle<AbstractBuilding> building);
    void Dispose();

    Engine::Handle<AbstractBuilding> Building() const { return building; }
    const std::shared_ptr<BuildingRecord>& Record() const { return record; }
    Engine::Handle<BuildingRuntime> Runtime() const;
    bool IsUnlocked() const;
    AnimalType GetAnimalType() const;

    bool IsInteractable() const;
    // Switches the taps of the building and of all its enclosures.
    void SetInteractable(bool value);
    void EnableInteractableObjects(bool enable);
    Engine::Handle<Engine::SceneObject> SetModel(Engine::Handle<Engine::SceneObject> modelTemplate);

    std::shared_ptr<EnclosureController> FindFirst(const Predicate& predicate) const;
    // Appends to `results`.
    void FindAll(std::vector<std::shared_ptr<EnclosureController>>& results, const Predicate& predicate) const;
    int CountAll(const Predicate& predicate) const;
    // The callback may remove enclosures.
    void ForEachEnclosure(const EnclosureDelegate& callback) const;
    bool RemoveEnclosure(std::shared_ptr<EnclosureController> enclosure);

private:
    BuildingController(std::shared_ptr<BuildingRecord> record, Engine::Handle<AbstractBuilding> building)
        : record(std::move(record)), building(building) {}

    std::shared_ptr<BuildingRecord> record;
    Engine::Handle<AbstractBuilding> building;
    std::vector<std::shared_ptr<EnclosureController>> enclosures;
};

}  // namespace Nestwell::GameLogic::World::Buildings
