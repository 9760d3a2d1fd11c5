/*
 * Declares the scene side of an enclosure: a component that holds the designers' references, knows
 * its building and toys, and passes taps to a controller it does not own. EnclosureController
 * binds itself through SetController in Create and unbinds with null in Dispose. Between the two,
 * whatever needs game state goes through the controller to the record.
 */
#pragma once

#include <optional>

#include "engine/pointer/pointer_handlers.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "game/world/buildings/drag_target.hpp"
#include "game/world/spawnpoint.hpp"

namespace Nestwell::GameLogic::World::Buildings {

// An enclosure in the scene. A tap on it, but not a drag across it, goes to its controller.
class Enclosure final : public Kavo::General::CachedComponent,
                        public Engine::IPointerClickHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    static void Describe(Engine::Type<Enclosure>& type);

    Engine::Handle<EnclosureSettings> Settings() const { return settings; }
    Engine::Handle<AbstractBuilding> Building() const { return building; }
    // Null before a controller is bound and after it is gone. The returned pointer keeps the
    // controller alive for as long as the caller holds it.
    std::shared_ptr<EnclosureController> Controller() const { return controller.lock(); }
    void SetController(const std::shared_ptr<EnclosureController>& value) { controller = value; }
    std::shared_ptr<EnclosureRecord> Record() const;

    Engine::Handle<Bowl> FoodBowl() const { return foodBowl; }
    Engine::Handle<Bowl> WaterBowl() const { return waterBowl; }
    Engine::Handle<Engine::SceneObject> Dirt() const { return dirt; }
    Engine::Handle<Camerapoint> Camera() const { return enclosureCamera; }
    // Those below it when it woke, inactive ones too.
    const std::vector<Engine::Handle<InteractableObject>>& InteractableObjects() const { return interactableObjects; }
    // The active ones below it now, guests included.
    std::vector<Engine::Handle<IEnclosureDragTarget>> DragTargets() const;

    const std::vector<Spawnpoint>& Spawnpoints() const { return spawnpoints; }
    // Null when there is none.
    const Spawnpoint* GetSpawnpointByGuid(std::string_view spawnpointGuid) const;
    const Spawnpoint* FindFirst(const std::function<bool(const Spawnpoint&)>& predicate) const;

    // Its own collider.
    bool IsInteractable() const;
    // Leaves the toys as they are; EnableInteractableObjects switches those.
    void SetInteractable(bool value);
    void EnableInteractableObjects(bool enable);

    void UpdateUnlocked(bool immediately);
    void UpdateDirt(bool isDirty, bool immediately);

    void OnFieldsSet() override { Spawnpoint::NumberUnnamed(spawnpoints); }
    void Awake() override;
    void OnDestroy() override;

    void OnPointerClick(Engine::PointerEventData& pointer) override;
    void OnBeginDrag(Engine::PointerEventData& pointer) override;
    // The path of a drag doesn't matter, since OnPointerClick compares only its start with the
    // position at the click.
    void OnDrag(Engine::PointerEventData&) override {}
    // Without this, a later tap would be measured from the old drag's start and turned away if it
    // fell 10 pixels or more from there.
    void OnEndDrag(Engine::PointerEventData&) override { dragStart.reset(); }

private:
    Engine::Handle<Bowl> foodBowl;
    Engine::Handle<Bowl> waterBowl;
    Engine::Handle<Engine::SceneObject> dirt;
    std::string dirtState;
    std::string cleanState;
    std::string dirtTrigger;
    std::string cleanTrigger;
    Engine::Handle<Camerapoint> enclosureCamera;
    Engine::Handle<EnclosureSettings> settings;
    std::vector<Spawnpoint> spawnpoints;

    // Weak, so that the scene object doesn't prolong the controller's life.
    std::weak_ptr<EnclosureController> controller;
    // This and the toy list stay empty until Awake has run.
    Engine::Handle<AbstractBuilding> building;
    std::vector<Engine::Handle<InteractableObject>> interactableObjects;
    // Set while a drag is open.
    std::optional<Engine::Vector2> dragStart;
};

}  // namespace Nestwell::GameLogic::World::Buildings
