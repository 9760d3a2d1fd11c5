/*
 * Keeps a building's enclosures, its unlocked flag and the unlocked flags of its upgrade levels.
 * Upgrade states come either from the settings asset or from the running machine, as useRuntime
 * tells, and their records are found by GuidHash. The running side is reached through the
 * controller, so it is empty until a BuildingController is bound and its machine started. The
 * current level follows from the unlocked records, not from the state the machine is in.
 */
#include "game/world/buildings/building_record.hpp"

#include "framework/foundation/extensions/list_extension.hpp"
#include "framework/foundation/extensions/number_extension.hpp"
#include "game/model/events.hpp"
#include "game/world/buildings/building_controller.hpp"
#include "game/world/upgrades/building_runtime.hpp"
#include "game/world/upgrades/building_statemachine.hpp"

namespace Nestwell::GameLogic::World::Buildings {
namespace {

using Kavo::Extensions::ListExtension::FindFirstOrDefault;

int HighestLevel(const std::vector<Engine::Handle<UpgradeState>>& states) {
    // std::ranges::max needs at least one element, so an empty list is answered with 0 first.
    return states.empty() ? 0 : std::ranges::max(states, {}, &UpgradeState::Level)->Level();
}

}  // namespace

// The controller is not listed, since BuildingController::Create sets it anew.
void BuildingRecord::Describe(Engine::Type<BuildingRecord>& type) {
    Kavo::Serialization::Serializable(type)
        .Base<AbstractStatemachineRecord>()
        .Field("enclosures", &BuildingRecord::enclosures, Engine::Required)
        .Field("settings", &BuildingRecord::settings)
        .Field("isUnlocked", &BuildingRecord::isUnlocked)
        .Field("upgradeStates", &BuildingRecord::upgradeStates, Engine::Required)
        .Field("filteredEnclosures", &BuildingRecord::filteredEnclosures);
}

BuildingRecord::BuildingRecord(Engine::Handle<BuildingSettings> settings)
    : AbstractStatemachineRecord(settings), settings(settings), isUnlocked(settings->IsUnlocked()) {
    // No controller is bound yet, so this sets an empty state and then builds the upgrade records
    // from the asset.
    ResetStates();
}

Engine::Handle<AbstractBuilding> BuildingRecord::Building() const {
    const auto bound = Controller();
    return bound ? bound->Building() : nullptr;
}

void BuildingRecord::SetUnlocked(bool value) {
    // std::exchange stores the new value and returns the old one: false over false ends here,
    // while false over true goes on to the reset and the event.
    if (std::exchange(isUnlocked, value) == value) return;
    // Comes before the event, so listeners find the upgrades already taken back.
    if (!value) ResetStates();
    Send<BuildingUnlockEvent>([this](auto& event) { event.Building = shared_from_this(); });
}

// Goes through FindFirst, so an enclosure the settings no longer have cannot make the building
// dirty.
bool BuildingRecord::IsDirty() const { return FindFirst(&EnclosureRecord::IsDirty) != nullptr; }

// True when there are no enclosures. Unlike IsDirty, this also looks at those the settings no
// longer have.
bool BuildingRecord::IsEmpty() const { return std::ranges::all_of(enclosures, &EnclosureRecord::IsEmpty); }

std::shared_ptr<EnclosureRecord> BuildingRecord::TryGetEnclosure(std::string_view enclosureRecordGuid) const {
    return FindFirstOrDefault(enclosures,
                              [&](const auto& enclosure) { return enclosure->Guid() == enclosureRecordGuid; });
}

std::shared_ptr<EnclosureRecord> BuildingRecord::LoadOrCreateEnclosure(
    Engine::Handle<EnclosureSettings> enclosureSettings) {
    const auto hasId = [&](const auto& enclosure) {
        return enclosure->EnclosureSettingId() == enclosureSettings->Id();
    };
    if (auto known = FindFirstOrDefault(enclosures, hasId)) return known;
    // shared_from_this throws unless a std::shared_ptr already owns this record.
    return enclosures.emplace_back(std::make_shared<EnclosureRecord>(enclosureSettings, shared_from_this()));
}

// Enclosures stay in the list after the settings drop them, and this hides them from the searches.
// Without settings none of them counts.
bool BuildingRecord::StillHas(const EnclosureRecord& enclosure) const {
    return Settings() && Settings()->GetEnclosureSettingsById(enclosure.EnclosureSettingId());
}

std::shared_ptr<EnclosureRecord> BuildingRecord::FindFirst(const Predicate& predicate) const {
    return FindFirstOrDefault(enclosures,
                              [&](const auto& enclosure) { return StillHas(*enclosure) && predicate(enclosure); });
}

void BuildingRecord::FindAll(std::vector<std::shared_ptr<EnclosureRecord>>& results, const Predicate& predicate) const {
    std::ranges::copy_if(enclosures, std::back_inserter(results),
                         [&](const auto& enclosure) { return StillHas(*enclosure) && predicate(enclosure); });
}

// Also visits enclosures the settings no longer have. It walks a copy, so one added by the
// callback is not visited in this round.
void BuildingRecord::ForEachEnclosure(const EnclosureDelegate& callback) const {
    for (const auto& enclosure : std::vector(enclosures)) callback(enclosure);
}

std::shared_ptr<EnclosureRecord> BuildingRecord::GetNextEnclosure(const std::shared_ptr<EnclosureRecord>& enclosure,
                                                                  bool unlockedOnly) {
    return GetNeighbour(enclosure, 1, unlockedOnly);
}

std::shared_ptr<EnclosureRecord> BuildingRecord::GetPreviousEnclosure(const std::shared_ptr<EnclosureRecord>& enclosure,
                                                                      bool unlockedOnly) {
    return GetNeighbour(enclosure, -1, unlockedOnly);
}

std::shared_ptr<EnclosureRecord> BuildingRecord::GetNeighbour(const std::shared_ptr<EnclosureRecord>& enclosure,
                                                              int step, bool unlockedOnly) {
    filteredEnclosures.clear();
    // With A and C unlocked and B locked, unlockedOnly leaves A and C, so the next after A is C.
    FindAll(filteredEnclosures, [unlockedOnly](const auto& other) { return !unlockedOnly || other->IsUnlocked(); });
    const auto found = std::ranges::find(filteredEnclosures, enclosure);
    if (found == filteredEnclosures.end()) return nullptr;
    const auto index = static_cast<int>(found - filteredEnclosures.begin());
    const auto count = static_cast<int>(filteredEnclosures.size());
    // With three enclosures, the next after index 2 is Mod(3, 3) = 0 and the one before index 0 is
    // Mod(-1, 3) = 2, where a plain % would give -1. A single enclosure is its own neighbour.
    return filteredEnclosures[Kavo::Extensions::IntExtension::Mod(index + step, count)];
}

Engine::Handle<BuildingRuntime> BuildingRecord::GetRuntime() const {
    const auto bound = Controller();
    return bound ? bound->Runtime() : nullptr;
}

Engine::Handle<BuildingStatemachine> BuildingRecord::GetRuntimeStatemachine() const { return Machine(true); }

Engine::Handle<BuildingSettings> BuildingRecord::GetRuntimeSettings() const {
    const auto runtime = GetRuntime();
    return runtime ? runtime->BuildingInstance() : nullptr;
}

Engine::Handle<Kavo::StateMachine::StateMachineController> BuildingRecord::GetController() const {
    return GetRuntimeSettings();
}

Engine::Handle<BuildingStatemachine> BuildingRecord::Machine(bool useRuntime) const {
    const auto asset = useRuntime ? GetRuntimeSettings() : Settings();
    return asset ? asset->GetBuildingStatemachine() : nullptr;
}

std::vector<Engine::Handle<UpgradeState>> BuildingRecord::UpgradeStatesOf(bool useRuntime) const {
    const auto machine = Machine(useRuntime);
    return machine ? machine->UpgradeStates() : std::vector<Engine::Handle<UpgradeState>>();
}

std::shared_ptr<UpgradeStateRecord> BuildingRecord::TryGetUpgradeStateRecord(Engine::Handle<UpgradeState> state) const {
    return state ? TryGetUpgradeStateRecord(state->GuidHash()) : nullptr;
}

std::shared_ptr<UpgradeStateRecord> BuildingRecord::TryGetUpgradeStateRecord(int stateGuid) const {
    // Compared by hash, so a state of the running machine finds the record made from the asset's
    // state with the same GuidHash.
    return FindFirstOrDefault(upgradeStates, [=](const auto& record) { return record->UniqueHash() == stateGuid; });
}

bool BuildingRecord::HasUnlockedRecord(Engine::Handle<UpgradeState> state) const {
    const auto record = TryGetUpgradeStateRecord(state);
    return record && record->Unlocked();
}

Engine::Handle<UpgradeState> BuildingRecord::GetUpgradeState(int level, bool useRuntime) const {
    return FindFirstOrDefault(UpgradeStatesOf(useRuntime), [=](const auto& state) { return state->Level() == level; });
}

int BuildingRecord::GetCurrentLevel() const {
    auto reached = UpgradeStatesOf(false);
    // With levels 0 to 3 and records unlocked for 0 and 2, those two states remain and the result
    // is 2, despite the gap. With none unlocked it is 0.
    std::erase_if(reached, [this](const auto& state) { return !HasUnlockedRecord(state); });
    return HighestLevel(reached);
}

int BuildingRecord::GetMaxLevel() const { return HighestLevel(UpgradeStatesOf(false)); }

void BuildingRecord::SetCurrentLevel(int level, bool useRuntime) {
    Engine::Handle<Kavo::StateMachine::IState> state = GetUpgradeState(level, useRuntime);
    // A level that no state has falls back to the machine's first valid node. Without a machine
    // the state stays empty and is passed on so.
    if (const auto machine = Machine(useRuntime); machine && !state) {
        state = machine->GetFirstValidNode().As<Kavo::StateMachine::IState>();
    }
    // A running machine has to make the move itself. With useRuntime false the record's own
    // SetState is used even while a machine runs.
    if (const auto runtime = GetRuntime(); runtime && useRuntime) {
        runtime->SetState(state);
    } else {
        SetState(state);
    }
}

// The machine moves first, since leaving a level unlocks that level's record.
void BuildingRecord::ResetStates() {
    SetCurrentLevel(0, true);
    upgradeStates.clear();
    for (const auto& state : UpgradeStatesOf(false)) {
        // Each record starts from the asset's own flag, so a level that is unlocked there is
        // unlocked again after a reset.
        upgradeStates.push_back(std::make_shared<UpgradeStateRecord>(state->GuidHash(), state->Unlocked()));
    }
}

// Sends the event even when the record was unlocked before. The record must not be empty.
void BuildingRecord::UnlockUpgrade(const std::shared_ptr<UpgradeStateRecord>& stateRecord) {
    stateRecord->SetUnlocked(true);
    Send<BuildingUpgradeEvent>([&](auto& event) {
        event.Building = shared_from_this();
        event.Upgrade = stateRecord;
    });
}

bool BuildingRecord::CanBeUpgraded(Engine::Handle<UpgradeState> state) const {
    const auto record = TryGetUpgradeStateRecord(state);
    const auto running = GetRuntimeSettings();
    // Level 2 passes when its own record is locked and the record of the state before it is
    // unlocked. HasUnlockedRecord answers false for an empty previous state, so a state with none
    // before it cannot be bought.
    return record && !record->Unlocked() && running && HasUnlockedRecord(running->GetPreviousUpgradeState(state));
}

bool BuildingRecord::IsUpgradeUnlocked(Engine::Handle<UpgradeState> state) const {
    const auto record = TryGetUpgradeStateRecord(state);
    // A state without a record answers with its own flag, and an empty state counts as locked.
    return record ? record->Unlocked() : state && state->Unlocked();
}

}  // namespace Nestwell::GameLogic::World::Buildings
