/*
 * Holds the tests that decide whether a report, already matched to the goal's type, counts for
 * that goal. Each test pulls its values out of the report by key and compares them with the goal's
 * settings, where several settings mean "no restriction" when left empty. The satisfaction and
 * upgrade tests also write to their goal's record, so that one enclosure or building counts once.
 */
#include "game/model/quests/quest_goal_controllers.hpp"

#include "game/model/items/item_record.hpp"
#include "game/model/missions/mission_record.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_settings.hpp"

namespace Nestwell::GameLogic::Quests::Controller {
namespace {

using Engine::HasAny;

constexpr AnimalType AnyKind{};

// A report without a record gives null, which the callers must handle.
template <class T>
std::shared_ptr<T> RecordOf(const QuestProgress& progress) {
    return progress.TryGetValue<std::shared_ptr<T>>("record").value_or(nullptr);
}

Engine::Handle<Engine::Object> ObjectOf(const QuestProgress& progress, std::string_view key) {
    return progress.TryGetValue<Engine::Handle<Engine::Object>>(key).value_or(nullptr);
}

// An empty trigger accepts any report. Otherwise a report without a trigger fails, since an empty
// optional never equals a text.
bool HasTrigger(const QuestProgress& progress, const std::string& trigger) {
    return trigger.empty() || progress.TryGetValue<std::string>("trigger") == trigger;
}

bool Houses(const std::shared_ptr<EnclosureRecord>& enclosure, AnimalType kinds) {
    return enclosure && HasAny(enclosure->GetAnimalType(), kinds);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

// A goal that lists no items counts every report that reaches it, even one without a collectible.
bool CollectibleGoalController::Counts(const QuestProgress& progress) {
    const auto collectible = RecordOf<CollectibleRecord>(progress);
    return goal->Items().empty() ||
           (collectible && Contains(goal->Items(), collectible->GetItemRecord()->ItemSettings()));
}

bool EnclosureGoalController::Counts(const QuestProgress& progress) {
    return Houses(RecordOf<EnclosureRecord>(progress), goal->Type()) && HasTrigger(progress, goal->Trigger());
}

bool InteractionGoalController::Counts(const QuestProgress& progress) {
    const auto asset = ObjectOf(progress, "asset");
    return goal->ObjectNames().empty() || (asset && Contains(goal->ObjectNames(), asset->Name()));
}

bool MinigameGoalController::Counts(const QuestProgress& progress) {
    const auto runtime =
        progress.TryGetValue<Engine::Handle<Engine::Object>>("runtime").value_or(nullptr).As<MinigameRuntime>();
    // A goal tied to a minigame needs a runtime with the same settings id. Without that tie, a
    // missing runtime is accepted.
    if (goal->Minigame() && (!runtime || runtime->MinigameSettingsInstance()->Id() != goal->Minigame()->Id()))
        return false;
    const auto animal = runtime ? runtime->TargetAs<AnimalController>() : nullptr;
    // The kind matters only if the minigame is played with an animal; with any other target the
    // report counts.
    return !animal || HasAny(animal->GetAnimalRecord()->Settings()->Type(), goal->Type());
}

bool MissionGoalController::Counts(const QuestProgress& progress) {
    const auto mission = RecordOf<MissionRecord>(progress);
    // The kind is tested first, so a goal for any kind also accepts a mission without an
    // enclosure.
    const bool isOfKind = goal->Type() == AnyKind || (mission && Houses(mission->Enclosure(), goal->Type()));
    return isOfKind && HasTrigger(progress, goal->Trigger());
}

bool PlayerGoalController::Counts(const QuestProgress& progress) {
    using enum PlayerGoal::TriggerType;
    // A report that names no trigger is taken as AddCredits.
    return progress.TryGetValue<PlayerGoal::TriggerType>("trigger").value_or(AddCredits) == goal->Trigger();
}

// An enclosure is remembered only after it reaches the threshold. For a goal of 80, one at 79 is
// turned down but can still count later at 80, and after that never again.
bool SatisfactionGoalController::Counts(const QuestProgress& progress) {
    const auto enclosure = RecordOf<EnclosureRecord>(progress);
    if (!enclosure || OwnRecord().ContainsEnclosure(*enclosure)) return false;
    if (enclosure->GetAverageSatisfaction() < goal->Satisfaction()) return false;
    OwnRecord().AddEnclosure(enclosure);
    return true;
}

// The building is stored only once all tests pass. With a target level of 3, a report at level 2
// leaves no trace, and the one at level 3 counts. A target level of 0 skips the level test.
bool UpgradeGoalController::Counts(const QuestProgress& progress) {
    const auto building = RecordOf<BuildingRecord>(progress);
    if (!building || OwnRecord().ContainsBuilding(*building)) return false;
    if (goal->Type() != AnyKind && !HasAny(building->Settings()->GetAnimalType(), goal->Type())) return false;
    if (goal->TargetLevel() != 0 && building->GetCurrentLevel() < goal->TargetLevel()) return false;
    OwnRecord().AddBuilding(building);
    return true;
}

}  // namespace Nestwell::GameLogic::Quests::Controller
