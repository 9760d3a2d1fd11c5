#pragma once

#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/minigames/minigame_target.hpp"

namespace Nestwell::GameLogic::World::Buildings {

// Keeps a scene's enclosure in step with its record. What needs the scene does nothing once that is gone.
class EnclosureController final : public IMinigameTarget, public std::enable_shared_from_this<EnclosureController> {
public:
    // Also links the record and the enclosure back to it, binds the toys and shows the saved state.
    static std::shared_ptr<EnclosureController> Create(std::shared_ptr<EnclosureRecord> record,
                                                       Engine::Handle<Enclosure> enclosure);
    void Dispose();

    Engine::Handle<Enclosure> GetEnclosure() const { return enclosure; }
    const std::shared_ptr<EnclosureRecord>& Record() const { return record; }
    std::shared_ptr<BuildingController> GetBuildingController() const;

    Engine::Handle<MinigameRuntime> CurrentMinigameRuntime() const override { return minigame; }
    void SetCurrentMinigameRuntime(Engine::Handle<MinigameRuntime> runtime) override { minigame = runtime; }

    bool IsUnlocked() const { return record->IsUnlocked(); }
    bool IsEmpty() const { return record->IsEmpty(); }
    bool IsDirty() const { return record->IsDirty(); }
    BowlState FoodBowlState() const { return record->FoodBowlState(); }
    BowlState WaterBowlState() const { return record->WaterBowlState(); }
    AnimalType GetAnimalType() const { return record->GetAnimalType(); }

    bool IsInteractable() const;
    void SetInteractable(bool value);
    void EnableInteractableObjects(bool enable);

    void UpdateFoodBowl(bool immediately);
    void UpdateWaterBowl(bool immediately);
    void UpdateDirt(bool immediately);
    void UpdateUnlocked(bool immediately);
    // Toys can be used only while there are guests.
    void UpdateEnclosureState() { EnableInteractableObjects(!IsEmpty()); }

    // What a tap does: opens the care minigame, or offers to unlock the building. Nothing while a minigame runs.
    void TryInteraction();

    // Among the spawned guests.
    std::shared_ptr<AnimalController> FindFirst(
        const std::function<bool(const std::shared_ptr<AnimalController>&)>& predicate) const;
    // Null when the guests hold them all.
    const Spawnpoint* GetRandomFreeSpawnpoint() const;

private:
    EnclosureController(std::shared_ptr<EnclosureRecord> record, Engine::Handle<Enclosure> enclosure)
        : record(std::move(record)), enclosure(enclosure) {}

    void BindInteractableObjects();
    void HandleUnlockDialogHiddenEvent();

    std::shared_ptr<EnclosureRecord> record;
    Engine::Handle<Enclosure> enclosure;
    Engine::Handle<MinigameRuntime> minigame;
    std::vector<std::shared_ptr<InteractableObjectController>> interactableObjects;
};

}  // namespace Nestwell::GameLogic::World::Buildings
