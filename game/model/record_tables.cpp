/*
 * Implements the searches of the player's tables and their rules for adding and removing. Most
 * lookups compare asset handles, and OrCreate turns such a search into load-or-create by adding a
 * new record when nothing was found. The item table overrides adding and removing to work on
 * stacks, while the quest table counts each removal under the quest's id. Counts are summed with
 * Saturating, so they do not wrap round.
 */
#include "game/model/record_tables.hpp"

#include "engine/core/log.hpp"
#include "game/model/assets.hpp"
#include "game/model/saturating.hpp"

namespace Nestwell::Database {
namespace {

using Engine::Handle;
using Kavo::Serialization::Serializable;

constexpr char UnmappedAnimal[] =
    "There is an animal inside the animal runtime database that does not map to an asset.";
constexpr char UnmappedMission[] =
    "There is an animal mission the mission runtime database that does not map to an asset.";
constexpr char UnmappedQuest[] = "There is an animal quest the quest runtime database that does not map to an asset.";

// Records without an asset are reported and never compared, so a null `settings` finds nothing
// instead of matching one of them.
template <class Table, class Settings>
typename Table::Record FindBySettings(const Table& table, Handle<Settings> settings, const char* unmappedError) {
    return table.FindFirst([&](const auto& record) {
        if (record->Settings()) return record->Settings() == settings;
        Engine::Log::Error(unmappedError);
        return false;
    });
}

// `found`, or else a new record of the asset, which joins the table.
template <class Table, class Record, class Settings>
std::shared_ptr<Record> OrCreate(Table& table, std::shared_ptr<Record> found, Handle<Settings> settings) {
    // Tested before `found`: a search that compares handles directly can match a record without an
    // asset when `settings` is null, and such a match must not be returned.
    if (!settings) return nullptr;
    // The assignment inside the call makes the table and the caller share the same new record.
    if (!found) table.Add(found = std::make_shared<Record>(settings));
    return found;
}

}  // namespace

void AnimalRuntimeDatabase::Describe(Engine::Type<AnimalRuntimeDatabase>& type) {
    Serializable(type).Base<RuntimeDatabase>();
}

std::shared_ptr<AnimalRecord> AnimalRuntimeDatabase::TryGetByAnimalSettings(Handle<AnimalSettings> settings) const {
    const Record found = FindBySettings(*this, settings, UnmappedAnimal);
    // A match proves that `settings` is not null, because only records with an asset are compared.
    // The error is a warning to the caller: the first match is still returned, though other
    // animals may share the asset.
    if (found && !settings->Unique())
        Engine::Log::Error("You should not reference an animal by its asset ID when not unique!");
    return found;
}

void AnimalSettingsRuntimeDatabase::Describe(Engine::Type<AnimalSettingsRuntimeDatabase>& type) {
    Serializable(type).Base<RuntimeDatabase>();
}

std::shared_ptr<AnimalSettingsRecord> AnimalSettingsRuntimeDatabase::CreateOrLoad(Handle<AnimalSettings> settings) {
    return OrCreate(*this, FindBySettings(*this, settings, UnmappedAnimal), settings);
}

bool AnimalSettingsRuntimeDatabase::IsUnlocked(Handle<AnimalSettings> settings) {
    // Null counts as locked and has to be tested first, since CreateOrLoad returns null for it.
    // Asking about an asset for the first time adds its record to the table, so this query can
    // change what is saved.
    return settings && CreateOrLoad(settings)->Unlocked();
}

void BuildingRuntimeDatabase::Describe(Engine::Type<BuildingRuntimeDatabase>& type) {
    Serializable(type).Base<RuntimeDatabase>();
}

std::shared_ptr<BuildingRecord> BuildingRuntimeDatabase::LoadOrCreateRecord(Handle<BuildingSettings> settings) {
    // Unlike FindBySettings, this search passes over buildings without an asset silently.
    return OrCreate(*this, FindFirst([&](const Record& record) { return record->Settings() == settings; }), settings);
}

std::shared_ptr<BuildingRecord> BuildingRuntimeDatabase::LoadOrCreateRecord(const std::string& settingsId) {
    // When the id yields no asset, the other overload returns null and creates nothing.
    return LoadOrCreateRecord(FindAsset<BuildingSettings>(settingsId));
}

std::shared_ptr<EnclosureRecord> BuildingRuntimeDatabase::TryGetEnclosureByGuid(const std::string& guid) const {
    return FindFirstEnclosure([&](const Enclosure& enclosure) { return enclosure->Guid() == guid; });
}

std::shared_ptr<EnclosureRecord> BuildingRuntimeDatabase::FindFirstEnclosure(
    const EnclosurePredicate& predicate) const {
    // Enclosures belong to their buildings, so the search asks one building after another and ends
    // at the first hit.
    for (const Record& building : *this) {
        if (Enclosure found = building->FindFirst(predicate)) return found;
    }
    return nullptr;
}

void BuildingRuntimeDatabase::FindAllEnclosures(std::vector<Enclosure>& results,
                                                const EnclosurePredicate& predicate) const {
    for (const Record& building : *this) building->FindAll(results, predicate);
}

void ItemRuntimeDatabase::Describe(Engine::Type<ItemRuntimeDatabase>& type) {
    Serializable(type).Base<RuntimeDatabase>();
}

std::shared_ptr<ItemRecord> ItemRuntimeDatabase::FindStackOf(const ItemRecord& item) const {
    // Matches by asset and not by GUID, so `item` itself need not be in the table.
    return FindFirst([&](const Record& stack) { return stack->ItemSettings() == item.ItemSettings(); });
}

bool ItemRuntimeDatabase::Add(Record record) {
    const Record stack = record ? FindStackOf(*record) : nullptr;
    // The first record of an item becomes its stack, so later additions raise the count of that
    // very object. A null record is also left to the base class.
    if (!stack) return RuntimeDatabase::Add(std::move(record));
    // A stack of 3 that receives a record of 5 ends at 8. The incoming record is not stored, so
    // its GUID cannot be found here afterwards.
    stack->SetCount(Saturating::Add(stack->Count(), record->Count()));
    return true;
}

bool ItemRuntimeDatabase::Remove(Record record) {
    const Record stack = record ? FindStackOf(*record) : nullptr;
    // Nothing is taken when the item has no stack or the stack holds no pieces.
    if (!stack || stack->Count() <= 0) return false;
    stack->SetCount(stack->Count() - 1);
    // From 2 pieces the count falls to 1 and the stack stays. From 1 it falls to 0 and the stack
    // leaves the table. The base class gets `stack`, because `record` may be a different object of
    // the same item.
    return stack->Count() > 0 || RuntimeDatabase::Remove(stack);
}

int ItemRuntimeDatabase::CountAll(const Predicate& predicate) const {
    int sum = 0;
    for (const Record& stack : *this) {
        // Matching stacks of 3 and 4 give 7.
        if (predicate(stack)) sum = Saturating::Add(sum, stack->Count());
    }
    return sum;
}

void MissionRuntimeDatabase::Describe(Engine::Type<MissionRuntimeDatabase>& type) {
    Serializable(type).Base<RuntimeDatabase>();
}

std::shared_ptr<MissionRecord> MissionRuntimeDatabase::TryGetByMissionSettings(Handle<MissionSettings> settings) const {
    const Record found = FindBySettings(*this, settings, UnmappedMission);
    // As with animals, a match guarantees that `settings` is not null.
    if (found && !settings->Unique())
        Engine::Log::Error("You should not reference an mission by its asset ID when not unique!");
    return found;
}

void QuestRuntimeDatabase::Describe(Engine::Type<QuestRuntimeDatabase>& type) {
    // The repetitions are saved beside the records, because they must outlast the quests that were
    // removed.
    Serializable(type).Base<RuntimeDatabase>().Field("questRepetitions", &QuestRuntimeDatabase::questRepetitions);
}

std::shared_ptr<QuestRecord> QuestRuntimeDatabase::TryGetByMissionSettings(Handle<QuestSettings> settings) const {
    return FindBySettings(*this, settings, UnmappedQuest);
}

std::shared_ptr<QuestRecord> QuestRuntimeDatabase::GetQuest(int chain) const {
    // The asset is tested first, since the chain number is read from it. Quests without one occupy
    // no chain.
    return FindFirst([&](const Record& quest) { return quest->Settings() && quest->Settings()->Chain() == chain; });
}

bool QuestRuntimeDatabase::CanAddQuest(const QuestRecord& record) const {
    // While a quest of chain 2 is in the table, another of chain 2 is refused, but one of chain 1
    // is accepted if that chain is free. A record without an asset is refused outright.
    return record.Settings() && !GetQuest(record.Settings()->Chain());
}

bool QuestRuntimeDatabase::HasNewQuests() const {
    // A quest whose asset is missing never counts as new, and likewise never as succeeded below.
    return std::any_of(begin(), end(), [](const Record& quest) { return quest->Settings() && !quest->Visited(); });
}

bool QuestRuntimeDatabase::HasSucceededQuests() const {
    return std::any_of(begin(), end(),
                       [](const Record& quest) { return quest->Settings() && quest->GetIsSucceeded(); });
}

bool QuestRuntimeDatabase::Remove(Record record) {
    // Only a removal that took place is counted, so a failed one leaves the repetitions as they
    // were. `record` is not moved, because its asset is still needed below.
    if (!RuntimeDatabase::Remove(record)) return false;
    if (const auto settings = record->Settings()) {
        // The first removal stores 0 + 1 = 1, the second 2. A quest without an asset has no id to
        // count under.
        questRepetitions[settings->Id()] = Saturating::Add(GetQuestCycles(settings), 1);
    }
    return true;
}

int QuestRuntimeDatabase::GetQuestCycles(Handle<QuestSettings> settings) const {
    // `settings` must not be null. A quest that was never removed has no entry and gives 0.
    const int* repetitions = questRepetitions.Find(settings->Id());
    return repetitions ? *repetitions : 0;
}

void TutorialRuntimeDatabase::Describe(Engine::Type<TutorialRuntimeDatabase>& type) {
    Serializable(type).Base<RuntimeDatabase>();
}

std::shared_ptr<TutorialRecord> TutorialRuntimeDatabase::LoadOrCreateRecord(
    Handle<TutorialStatemachineController> tutorial) {
    // Tutorials are matched by their controller asset, which also serves to build a missing
    // record.
    return OrCreate(*this, FindFirst([&](const Record& record) { return record->Tutorial() == tutorial; }), tutorial);
}

std::shared_ptr<TutorialRecord> TutorialRuntimeDatabase::LoadOrCreateRecord(const std::string& settingsId) {
    return LoadOrCreateRecord(FindAsset<TutorialStatemachineController>(settingsId));
}

}  // namespace Nestwell::Database
