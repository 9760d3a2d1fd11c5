/*
 * Ties a scene building to its controller, its upgrade machine and the enclosures below it, and
 * gives the bathroom's spawnpoint. The building finds its record through the controller, so both
 * read as empty before binding and after the controller is gone. Awake must have filled the
 * enclosures before a controller is created, because BuildingController::Create walks that list.
 * InitializeStatemachine comes after the binding, as it needs the record.
 */
#pragma once

#include "framework/foundation/singleton/component_singleton.hpp"
#include "game/world/shared/pooled_models.hpp"
#include "game/world/spawnpoint.hpp"

namespace Kavo::StateMachine {
class SerializedState;
class StateMachineRuntime;
}  // namespace Kavo::StateMachine

namespace Nestwell::GameLogic::World::Buildings {

// A building in the scene. It runs the upgrade machine, and marks a level as reached when the machine leaves it.
class AbstractBuilding : public AbstractModelHolder {
public:
    static void Describe(Engine::Type<AbstractBuilding>& type);

    Engine::Handle<BuildingSettings> Settings() const { return settings; }
    std::shared_ptr<BuildingController> Controller() const { return controller.lock(); }
    void SetController(const std::shared_ptr<BuildingController>& value) { controller = value; }
    std::shared_ptr<BuildingRecord> Record() const;
    Engine::Handle<BuildingRuntime> Runtime() const { return runtime; }

    // Those below it when it woke, inactive ones too.
    const std::vector<Engine::Handle<Enclosure>>& Enclosures() const { return enclosures; }
    Engine::Handle<Enclosure> TryGetEnclosurePoint(Engine::Handle<EnclosureSettings> enclosureSettings) const;

    // Its own collider.
    bool IsInteractable() const;
    void SetInteractable(bool value);

    void InitializeStatemachine();
    void ShutdownStatemachine();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    AbstractBuilding() = default;

private:
    using State = Engine::Handle<Kavo::StateMachine::SerializedState>;

    Engine::Handle<Engine::SceneObject> InitialModel() const override { return modelTemplate; }
    void HandleStateExitEvent(Engine::Handle<Kavo::StateMachine::StateMachineRuntime>, State left, State next);

    Engine::Handle<BuildingSettings> settings;
    Engine::Handle<Engine::SceneObject> modelTemplate;

    // Weak because BuildingManager owns the controller, whose Dispose also clears this link.
    std::weak_ptr<BuildingController> controller;
    // Set by InitializeStatemachine and emptied by ShutdownStatemachine.
    Engine::Handle<BuildingRuntime> runtime;
    // Filled once in Awake, so an enclosure added below the building later is not in it.
    std::vector<Engine::Handle<Enclosure>> enclosures;
};

class DefaultBuilding final : public AbstractBuilding {};

// Where animals are showered.
class Bathroom final : public Kavo::Singleton::WeakComponentSingleton<Bathroom> {
public:
    static void Describe(Engine::Type<Bathroom>& type);

    const Spawnpoint& GetSpawnpoint() const { return spawnpoint; }

private:
    Spawnpoint spawnpoint;
};

}  // namespace Nestwell::GameLogic::World::Buildings
