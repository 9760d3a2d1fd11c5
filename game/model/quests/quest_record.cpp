/*
 * Keeps the progress of accepted quests in serialized form and announces its changes. A quest
 * record holds one goal record for each goal id in its asset. Each goal record points back to its
 * quest, through which Value finds the asset's target and the completed cycles that scale it.
 * Names and descriptions are localized here too, with their tokens replaced by values taken from
 * the goal records.
 */
#include "game/model/quests/quest_record.hpp"

#include "framework/foundation/extensions/list_extension.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "game/model/events.hpp"
#include "game/model/quests/quest_tokens.hpp"
#include "game/model/saturating.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure_record.hpp"

namespace Nestwell::GameLogic::Quests::Records {
namespace {

using Engine::Handle;
using Kavo::Serialization::Serializable;

template <class Reference>
bool Contains(const std::vector<Reference>& references, const std::string& guid) {
    return std::ranges::any_of(references, [&](const Reference& reference) { return reference.Guid() == guid; });
}

}  // namespace

void QuestGoalRecord::Describe(Engine::Type<QuestGoalRecord>& type) {
    Serializable(type)
        .Base<SerializedUnique>()
        .Field("assetId", &QuestGoalRecord::assetId)
        .Field("progress", &QuestGoalRecord::progress)
        .Field("quest", &QuestGoalRecord::quest)
        .Property("AssetId", &QuestGoalRecord::AssetId)
        .Property("Progress", &QuestGoalRecord::Progress)
        .Property("Value", &QuestGoalRecord::Value)
        .Property("Quest", [](QuestGoalRecord& record) { return record.quest.Guid().value_or(""); });
}

// Only the goal's id is kept; Value uses it to look the goal up in the quest's asset each time.
QuestGoalRecord::QuestGoalRecord(std::shared_ptr<QuestRecord> quest, const AbstractQuestGoal& goal)
    : assetId(goal.Id()), quest(std::move(quest)) {}

int QuestGoalRecord::Value() const {
    const std::shared_ptr<QuestRecord> owner = Quest();
    const Handle<QuestSettings> settings = owner ? owner->Settings() : nullptr;
    const Handle<AbstractQuestGoal> goal = settings ? settings->TryGetGuestGoal(assetId) : nullptr;
    if (!goal) return 0;
    // The target grows once per earlier completion and is rounded only at the end. A value of 4
    // with a multiplier of 1.5 and 2 cycles goes 4, 6, 9.
    auto target = static_cast<float>(goal->Value());
    if (settings->Repeat()) {
        for (int cycle = 0; cycle < owner->Cycles(); ++cycle) target *= settings->Multiplier();
    }
    return Engine::Math::RoundToInt(target);
}

void QuestGoalRecord::ReportProgress(int amount) {
    // With 8 of 9 reached, an amount of 3 gives 9, not 11, and a negative amount cannot go below
    // 0. The saturating sum keeps a huge amount from overflowing before the clamp. A goal that has
    // left the asset has target 0, so its progress becomes 0 and still counts as finished.
    progress = Engine::Math::Clamp(Saturating::Add(progress, amount), 0, Value());
}

void SatisfactionGoalRecord::Describe(Engine::Type<SatisfactionGoalRecord>& type) {
    Serializable(type).Base<QuestGoalRecord>().Field("enclosures", &SatisfactionGoalRecord::enclosures);
}

bool SatisfactionGoalRecord::ContainsEnclosure(const EnclosureRecord& enclosure) const {
    return Contains(enclosures, enclosure.Guid());
}

void SatisfactionGoalRecord::AddEnclosure(std::shared_ptr<EnclosureRecord> enclosure) {
    // Compared by guid, so another reference to the same enclosure is not added again. The check
    // reads the enclosure and must come before the move.
    if (!ContainsEnclosure(*enclosure)) enclosures.emplace_back(std::move(enclosure));
}

void UpgradeGoalRecord::Describe(Engine::Type<UpgradeGoalRecord>& type) {
    Serializable(type).Base<QuestGoalRecord>().Field("buildings", &UpgradeGoalRecord::buildings);
}

bool UpgradeGoalRecord::ContainsBuilding(const BuildingRecord& building) const {
    return Contains(buildings, building.Guid());
}

void UpgradeGoalRecord::AddBuilding(std::shared_ptr<BuildingRecord> building) {
    if (!ContainsBuilding(*building)) buildings.emplace_back(std::move(building));
}

void QuestRecord::Describe(Engine::Type<QuestRecord>& type) {
    // The controller is not among the fields, so a record that was just read has none and
    // QuestManager::AddQuest can give it one.
    Serializable(type)
        .Base<SerializedUnique>()
        .Field("quest", &QuestRecord::quest)
        .Field("questGoals", &QuestRecord::questGoals)
        .Field("visited", &QuestRecord::visited)
        .Field("cycles", &QuestRecord::cycles)
        .Message(Kavo::Serialization::AfterReading, &QuestRecord::OnDeserialized);
}

std::shared_ptr<QuestRecord> QuestRecord::Create(Handle<QuestSettings> settings, int cycles) {
    // The record must be owned by a shared_ptr before the loop, because CreateOrLoadGoalRecord
    // calls shared_from_this. The settings must not be null.
    const std::shared_ptr<QuestRecord> record(new QuestRecord(settings, cycles));
    for (const auto& goal : settings->Goals()) {
        if (goal) record->CreateOrLoadGoalRecord(goal);
    }
    return record;
}

// A goal must know its target also while its quest is in no table: a finished quest still sees its own reward.
void QuestRecord::OnDeserialized() {
    // The other methods use the entries without a null check, so empty ones have to go first.
    std::erase(questGoals, nullptr);
    for (const auto& goal : questGoals) goal->SetQuest(shared_from_this());
}

void QuestRecord::SetVisited(bool value) {
    // The new value is stored before the event goes out, and setting the same value again sends
    // nothing.
    if (std::exchange(visited, value) != value) SendQuestEvent<QuestChangedEvent>(shared_from_this());
}

// True also for a quest without goal records.
bool QuestRecord::GetIsSucceeded() const { return std::ranges::all_of(questGoals, &QuestGoalRecord::GetIsFinished); }

std::shared_ptr<QuestGoalRecord> QuestRecord::TryGetGoalRecord(Handle<AbstractQuestGoal> goal) const {
    return Kavo::Extensions::ListExtension::FindFirstOrDefault(
        questGoals, [&](const auto& record) { return goal && record->AssetId() == goal->Id(); });
}

std::shared_ptr<QuestGoalRecord> QuestRecord::CreateOrLoadGoalRecord(Handle<AbstractQuestGoal> goal) {
    // The match is by id, so two goals with the same id in one quest share a single record.
    if (auto found = TryGetGoalRecord(goal)) return found;
    return questGoals.emplace_back(goal->CreateRecord(shared_from_this()));
}

// In these, `self` keeps the record alive while a listener of its announcements takes it out of its table.
void QuestRecord::ReportProgress(int amount) {
    const auto self = shared_from_this();
    for (const auto& goal : questGoals) {
        goal->ReportProgress(amount);
        AnnounceProgress();
    }
}

void QuestRecord::Restart() {
    const auto self = shared_from_this();
    for (const auto& goal : questGoals) {
        // Sends only the change, not AnnounceProgress, which would also report success if all
        // targets were 0.
        goal->Restart();
        SendQuestEvent<QuestChangedEvent>(self);
    }
}

void QuestRecord::Succeed() {
    const auto self = shared_from_this();
    for (const auto& goal : questGoals) {
        // With two unfinished goals, the first pass announces only a change, because the other
        // goal is still short; the second pass also sends QuestSucceeded.
        goal->Succeed();
        AnnounceProgress();
    }
}

void QuestRecord::AnnounceProgress() {
    const auto self = shared_from_this();
    SendQuestEvent<QuestChangedEvent>(self);
    if (GetIsSucceeded()) SendQuestEvent<QuestSucceeded>(self);
}

std::string QuestRecord::GetLocalizedName() const {
    return Settings() ? LocalizeWithTokens(Settings()->QuestName()) : "";
}

std::string QuestRecord::GetLocalizedDescription() const {
    return Settings() ? LocalizeWithTokens(Settings()->Description()) : "";
}

// The quest's asset must be present, which both callers check. Tokens are applied in order, each
// to the result of the one before. A token whose goal has no record is skipped, and its
// placeholder stays in the text.
std::string QuestRecord::LocalizeWithTokens(const std::string& locaId) const {
    std::string text = Kavo::Localization::Localizer::Get(locaId);
    for (const auto& token : Settings()->Tokens()) {
        if (const auto goal = token ? TryGetGoalRecord(token->TargetGoal()) : nullptr) {
            text = Kavo::Extensions::StringExtension::Substitute(text, token->Token(), token->GetValue(*goal));
        }
    }
    return text;
}

}  // namespace Nestwell::GameLogic::Quests::Records
