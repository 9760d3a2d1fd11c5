/*
 * Holds the quest assets and their order in chains. On being enabled, a quest gives its goals and
 * tokens a link to itself, and the database writes the index of its chain into each quest.
 * GetNextQuest and GetPreviousQuest of the database start from that index to find the chain, then
 * let the chain search its own list. A missing database, chain or position yields null or a count
 * of 0.
 */
#include "game/model/quests/quest_settings.hpp"

#include "engine/render/sprite.hpp"
#include "framework/foundation/database/database_holders.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/model/quests/quest_tokens.hpp"

namespace Nestwell::GameLogic::Quests {

using Engine::Handle;

void QuestSettings::Describe(Engine::Type<QuestSettings>& type) {
    type.Base<IdAsset>()
        .Field("questName", &QuestSettings::questName)
        .Field("questDescription", &QuestSettings::questDescription)
        .Field("image", &QuestSettings::image)
        .Field("goals", &QuestSettings::goals)
        .Field("rewardItems", &QuestSettings::rewardItems)
        .Field("rewardCredits", &QuestSettings::rewardCredits)
        .Field("tokens", &QuestSettings::tokens)
        .Field("chain", &QuestSettings::chain)
        .Field("repeat", &QuestSettings::repeat)
        .Field("multiplier", &QuestSettings::multiplier);
}

void QuestSettings::OnEnable() {
    for (std::size_t position = 0; position < goals.size(); ++position) {
        const Goal& goal = goals[position];
        if (!goal) continue;
        goal->quest = this;
        // Empty slots count too: in a list of goal, empty slot, goal, the last one gets the id
        // "2". Goal records find their goal by this id, so moving a goal that has no id of its own
        // changes which stored progress belongs to it.
        if (goal->Id().empty()) goal->SetId(std::to_string(position));
    }
    for (const auto& token : tokens) {
        if (token) token->parent = this;
    }
}

Handle<AbstractQuestGoal> QuestSettings::TryGetGuestGoal(std::string_view goalId) const {
    return Kavo::Extensions::ListExtension::FindFirstOrDefault(
        goals, [&](const Goal& goal) { return goal && goal->Id() == goalId; });
}

// Empty slots are ignored, and a quest without goals is valid.
bool QuestSettings::GetIsValid() const {
    return std::ranges::all_of(goals, [](const Goal& goal) { return !goal || goal->GetIsValid(); });
}

void QuestChain::Describe(Engine::Type<QuestChain>& type) {
    type.Base<IdAsset>().Field("quests", &QuestChain::quests).Field("cycle", &QuestChain::cycle);
}

// If a quest stands in the chain more than once, its first place counts.
std::optional<int> QuestChain::PositionOf(Quest quest) const {
    const auto found = std::ranges::find(quests, quest);
    return found != quests.end() ? std::optional(static_cast<int>(found - quests.begin())) : std::nullopt;
}

Handle<QuestSettings> QuestChain::GetNextQuest(Quest quest) const {
    const std::optional<int> position = PositionOf(quest);
    if (!position) return nullptr;
    // With a cycle, the search makes one full round and ends at the quest itself. In a chain of 3,
    // from position 2, next takes 3, 4 and 5, which wrap to 0, 1 and 2, so a quest can follow
    // itself when no other is valid. Without a cycle, last is 2 and the loop does not run.
    const int last = cycle ? *position + Count() : Count() - 1;
    for (int next = *position + 1; next <= last; ++next) {
        const Quest candidate = quests[next % Count()];
        if (candidate && candidate->GetIsValid()) return candidate;
    }
    return nullptr;
}

Handle<QuestSettings> QuestChain::GetPreviousQuest(Quest quest) const {
    // A quest that is not in the chain is treated like the first one: neither has a predecessor.
    // Unlike GetNextQuest, this does not wrap around in a cycle or skip invalid quests.
    const int position = PositionOf(quest).value_or(0);
    return position > 0 ? quests[position - 1] : nullptr;
}

void QuestDatabase::Describe(Engine::Type<QuestDatabase>& type) {
    type.Base<AbstractGenericObjectDatabase>().Field("questChains", &QuestDatabase::questChains);
}

void QuestDatabase::OnEnable() {
    for (int index = 0; index < std::ssize(questChains); ++index) {
        const Handle<QuestChain> chain = questChains[index];
        if (!chain) continue;
        chain->parent = this;
        for (const Asset& quest : chain->quests) {
            // A quest listed in several chains keeps the index of the last one.
            if (quest) quest->chain = index;
        }
    }
}

Handle<QuestDatabase> QuestDatabase::Registered() {
    return Kavo::Database::RuntimeDatabaseManager::TryGetDatabase<QuestSettings>().As<QuestDatabase>();
}

int QuestDatabase::GetNumberOfQuestChains() {
    const Handle<QuestDatabase> database = Registered();
    return database ? static_cast<int>(database->questChains.size()) : 0;
}

Handle<QuestChain> QuestDatabase::ChainAt(int index) {
    // Without a registered database the count is 0, so the range check fails before Registered()
    // is dereferenced.
    return index >= 0 && index < GetNumberOfQuestChains() ? Registered()->questChains[index] : nullptr;
}

Handle<QuestSettings> QuestDatabase::GetQuestAt(int chain, int index) {
    const Handle<QuestChain> quests = ChainAt(chain);
    return quests && index >= 0 && index < quests->Count() ? (*quests)[index] : nullptr;
}

Handle<QuestSettings> QuestDatabase::GetNextQuest(Asset quest) {
    const Handle<QuestChain> chain = quest ? ChainAt(quest->Chain()) : nullptr;
    return chain ? chain->GetNextQuest(quest) : nullptr;
}

Handle<QuestSettings> QuestDatabase::GetPreviousQuest(Asset quest) {
    const Handle<QuestChain> chain = quest ? ChainAt(quest->Chain()) : nullptr;
    return chain ? chain->GetPreviousQuest(quest) : nullptr;
}

}  // namespace Nestwell::GameLogic::Quests
