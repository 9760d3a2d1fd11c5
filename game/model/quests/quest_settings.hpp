/*
 * Describes quests as content: what a quest asks, what it pays and which chain it stands in. A
 * quest finds its goals by type or by id, and its tokens come back to it for those same lookups.
 * QuestChain keeps the order of play, and the static operations of QuestDatabase step through the
 * chains. Both quest and chain open their private fields to QuestDatabase as a friend, since their
 * public methods only read.
 */
#pragma once

#include "framework/foundation/database/object_database.hpp"
#include "game/model/quests/quest_goals.hpp"
#include "game/model/sub_assets.hpp"

namespace Nestwell::GameLogic::Quests {

// A task with its goals and its reward.
class QuestSettings final : public Kavo::Database::IdAsset {
public:
    using Goal = Engine::Handle<AbstractQuestGoal>;

    static void Describe(Engine::Type<QuestSettings>& type);

    // Localization ids.
    const std::string& QuestName() const { return questName; }
    const std::string& Description() const { return questDescription; }
    Engine::Handle<Engine::Sprite> Image() const { return image; }
    // Like the other list getters, this returns a reference into the asset, so it must not outlive
    // the asset.
    const std::vector<Engine::Handle<AbstractToken>>& Tokens() const { return tokens; }

    const std::vector<Engine::Handle<ItemSettings>>& RewardItems() const { return rewardItems; }
    int RewardCredits() const { return rewardCredits; }
    bool HasRewardItems() const { return !rewardItems.empty(); }
    // Zero and negative amounts both count as no reward.
    bool HasRewardCredits() const { return rewardCredits > 0; }

    // The database sets it for the quests of its chains.
    int Chain() const { return chain; }
    // Whether each completion multiplies the goals' targets.
    bool Repeat() const { return repeat; }
    float Multiplier() const { return multiplier; }

    const std::vector<Goal>& Goals() const { return goals; }
    Goal TryGetGuestGoal(std::string_view goalId) const;
    Goal GetGoal(const Engine::TypeInfo& wanted) const { return SubAssets::FindFirst(goals, wanted); }

    template <class T>
    Engine::Handle<T> GetGoal() const {
        // The argument depends on T, so the compiler needs `template` here to read As<T> as a
        // template call and not as a comparison.
        return GetGoal(Engine::TypeOf<T>()).template As<T>();
    }

    // Appends to `results`.
    template <class T>
    void GetGoals(std::vector<Engine::Handle<T>>& results, const Engine::TypeInfo& wanted = Engine::TypeOf<T>()) const {
        SubAssets::FindAll(results, goals, wanted);
    }

    bool GetIsValid() const;

private:
    friend class Quests::QuestDatabase;

    void OnEnable() override;

    std::string questName;
    std::string questDescription;
    Engine::Handle<Engine::Sprite> image;
    std::vector<Goal> goals;
    std::vector<Engine::Handle<ItemSettings>> rewardItems;
    int rewardCredits = 0;
    // A token reaches its goals through a private parent handle, which this class can set as a
    // friend. Until that is set, the token has no target goal.
    std::vector<Engine::Handle<AbstractToken>> tokens;
    // Stays 0 until the database writes it, so a quest outside every chain reads the same as one
    // in chain 0.
    int chain = 0;
    bool repeat = false;
    float multiplier = 2;
};

// Quests in the order they are played.
class QuestChain final : public Kavo::Database::IdAsset {
public:
    using Quest = Engine::Handle<QuestSettings>;

    static void Describe(Engine::Type<QuestChain>& type);

    QuestChain() { SetHideFlags(Engine::HideFlags::HideInHierarchy); }

    // Valid positions run from 0 to Count() - 1. Anything else throws std::out_of_range, including
    // -1, which turns into a huge unsigned index.
    Quest operator[](int position) const { return quests.at(position); }
    int Count() const { return static_cast<int>(quests.size()); }
    Engine::Handle<QuestDatabase> Parent() const { return parent; }
    bool Contains(Quest quest) const { return PositionOf(quest).has_value(); }

    // The next that is valid now. A chain that cycles may come round to the quest itself.
    Quest GetNextQuest(Quest quest) const;
    Quest GetPreviousQuest(Quest quest) const;

private:
    friend class Quests::QuestDatabase;

    // Empty when the quest is not in the chain. A plain 0 could not say so, because it is the
    // position of the first quest.
    std::optional<int> PositionOf(Quest quest) const;

    std::vector<Quest> quests;
    Engine::Handle<QuestDatabase> parent;
    bool cycle = true;
};

// The static operations use the registered database. Without one there are no chains.
class QuestDatabase final : public Kavo::Database::AbstractGenericObjectDatabase<QuestSettings> {
public:
    static void Describe(Engine::Type<QuestDatabase>& type);

    static int GetNumberOfQuestChains();
    static Asset GetQuestAt(int chain, int index);
    static Asset GetNextQuest(Asset quest);
    static Asset GetPreviousQuest(Asset quest);

private:
    static Engine::Handle<QuestDatabase> Registered();
    static Engine::Handle<QuestChain> ChainAt(int index);

    void OnEnable() override;

    std::vector<Engine::Handle<QuestChain>> questChains;
};

}  // namespace Nestwell::GameLogic::Quests
