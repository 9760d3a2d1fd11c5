/*
 * Runs a building's upgrade machine and passes its progress to the building's record. The record
 * is reached through the controller, so a controller has to be bound before InitializeStatemachine
 * can start anything. From then on Update drives the machine, and the states it leaves come back
 * through HandleStateExitEvent. OnDestroy stops the machine and has BuildingManager drop the
 * controller.
 */
#include "game/world/buildings/building.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "game/world/buildings/building_manager.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/shared/own_collider.hpp"
#include "game/world/upgrades/building_runtime.hpp"
#include "game/world/upgrades/building_statemachine.hpp"

namespace Nestwell::GameLogic::World::Buildings {

void AbstractBuilding::Describe(Engine::Type<AbstractBuilding>& type) {
    type.Base<CachedComponent>()
        .Field("settings", &AbstractBuilding::settings, Engine::Required)
        .Field("modelTemplate", &AbstractBuilding::modelTemplate);
}

std::shared_ptr<BuildingRecord> AbstractBuilding::Record() const {
    const auto bound = Controller();
    return bound ? bound->Record() : nullptr;
}

Engine::Handle<Enclosure> AbstractBuilding::TryGetEnclosurePoint(
    Engine::Handle<EnclosureSettings> enclosureSettings) const {
    return Kavo::Extensions::ListExtension::FindFirstOrDefault(
        enclosures, [&](const auto& enclosure) { return enclosure && enclosure->Settings() == enclosureSettings; });
}

bool AbstractBuilding::IsInteractable() const { return IsOwnColliderEnabled(GetSceneObject()); }

void AbstractBuilding::SetInteractable(bool value) { EnableOwnCollider(GetSceneObject(), value); }

void AbstractBuilding::InitializeStatemachine() {
    // A second call logs and keeps the running machine; ShutdownStatemachine has to come first to
    // start a new one.
    if (runtime) return Engine::Log::Error("Trying to initialize building runtime that is already initialized", this);
    const auto record = Record();
    if (!record) return;
    runtime = Kavo::StateMachine::CreateRuntime<BuildingRuntime>(record->Settings(), record);
    // Added before Start(), so a state left while starting is not missed.
    runtime->OnStateExit.Add(this, &AbstractBuilding::HandleStateExitEvent);
    runtime->Start();
}

void AbstractBuilding::ShutdownStatemachine() {
    // The field is emptied before Dispose, so Runtime() already returns nothing while the machine
    // ends, and a second call does nothing.
    if (const auto ending = std::exchange(runtime, nullptr)) ending->Dispose();
}

void AbstractBuilding::HandleStateExitEvent(Engine::Handle<Kavo::StateMachine::StateMachineRuntime>, State left,
                                            State) {
    const auto record = Record();
    const auto level = record ? record->TryGetUpgradeStateRecord(left.As<UpgradeState>()) : nullptr;
    // Sets the record directly, so the BuildingUpgradeEvent of UnlockUpgrade is not sent.
    if (level) level->SetUnlocked(true);
}

void AbstractBuilding::Awake() {
    enclosures = GetComponentsInChildren<Enclosure>(true);
    SetInteractable(true);
}

void AbstractBuilding::Update() {
    if (runtime) runtime->Update();
}

void AbstractBuilding::OnDestroy() {
    if (IsApplicationShuttingDown()) return;
    ShutdownStatemachine();
    // The controller's Dispose calls ShutdownStatemachine again, which then finds no runtime. A
    // building that was never bound passes nullptr, which matches no entry.
    BuildingManager::RemoveBuilding(Controller());
}

void Bathroom::Describe(Engine::Type<Bathroom>& type) {
    type.Base<CachedComponent>().Field("spawnpoint", &Bathroom::spawnpoint);
}

}  // namespace Nestwell::GameLogic::World::Buildings
