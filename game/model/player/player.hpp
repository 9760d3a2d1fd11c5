#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/core/flags.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic::Player {

enum class CycleDayError { None = 0, EnclosureIsDirty = 1, AnimalNeedsWater = 2, AnimalNeedsFood = 4 };
ENGINE_FLAGS(CycleDayError);

enum class UpgradeError { None = 0, NotEnoughCredits = 1, AlreadyUpgraded = 2, UpgradeNotAvailable = 4 };
ENGINE_FLAGS(UpgradeError);

// Ends when the player's game is shut down. Callbacks and routines that it owns cannot reach into a later game.
class GameSession final : public Engine::Tracked {};

// The operations through which the game's state changes. One that is refused changes nothing.
class IPlayer {
public:
    using ItemPredicate = std::function<bool(const std::shared_ptr<ItemRecord>&)>;
    using AcceptCallback = Engine::Callback<void(MissionAcceptResult)>;
    using FinishCallback = Engine::Callback<void(MissionFinishError)>;

    virtual ~IPlayer() = default;

    // Null before the first game.
    virtual const std::shared_ptr<PlayerRecord>& Record() const = 0;
    virtual GameSession& Session() const = 0;
    virtual bool IsLocalPlayer() const = 0;

    // Credits and items.
    virtual void AddCredits(int credits, bool granted) = 0;
    virtual void SetCredits(int credits) = 0;
    virtual bool RemoveCredits(int credits) = 0;
    virtual bool CanAfford(int costs) const = 0;
    virtual bool AddItem(std::shared_ptr<ItemRecord> item) = 0;
    virtual bool RemoveItem(std::shared_ptr<ItemRecord> item) = 0;
    virtual std::vector<std::shared_ptr<ItemRecord>> FindAllItems(const ItemPredicate& predicate) const = 0;
    virtual std::shared_ptr<ItemRecord> FindFirstItem(const ItemPredicate& predicate) const = 0;
    virtual int GetNumberOfItems(Engine::Handle<ItemSettings> item) const = 0;

    // Chores. Food and treats are taken from the inventory.
    virtual bool GiveTreat(std::shared_ptr<AnimalRecord> animal) = 0;
    virtual bool GiveFood(std::shared_ptr<EnclosureRecord> enclosure) = 0;
    virtual bool GiveWater(std::shared_ptr<EnclosureRecord> enclosure) = 0;
    virtual bool CleanEnclosure(std::shared_ptr<EnclosureRecord> enclosure) = 0;
    virtual void AddRemoveSatisfaction(std::shared_ptr<EnclosureRecord> enclosure, int points) = 0;

    // Collectibles.
    virtual bool AddCollectible(std::shared_ptr<CollectibleRecord> collectible) = 0;
    virtual bool RemoveCollectible(std::shared_ptr<CollectibleRecord> collectible) = 0;
    virtual bool Collect(std::shared_ptr<CollectibleRecord> collectible) = 0;

    // Stays. The two Try operations may go through a dialog, and then answer later.
    virtual bool TryAcceptMission(std::shared_ptr<MissionRecord> mission, AcceptCallback callback) = 0;
    virtual void TryFinishMission(std::shared_ptr<MissionRecord> mission, FinishCallback callback) = 0;
    virtual MissionAcceptResult AcceptMission(std::shared_ptr<MissionRecord> mission) = 0;
    virtual void DenyMission(std::shared_ptr<MissionRecord> mission) = 0;
    virtual MissionFinishError FinishMission(std::shared_ptr<MissionRecord> mission) = 0;
    virtual void AddMissionReward(std::shared_ptr<MissionRecord> mission) = 0;
    virtual void OnMissionFinished(std::shared_ptr<MissionRecord> mission) = 0;

    // Buildings.
    virtual void UnlockBuildings(AnimalType animalType) = 0;
    virtual UpgradeError UpgradeBuilding(std::shared_ptr<BuildingRecord> building,
                                         Engine::Handle<UpgradeState> state) = 0;

    // Days. TryCycleDay answers None when a day change is under way, whether or not this call began it.
    virtual CycleDayError CanCycleDay() const = 0;
    virtual CycleDayError TryCycleDay() = 0;

    // Quests.
    virtual bool AcceptQuest(std::shared_ptr<QuestRecord> quest) = 0;
    virtual void AddQuestReward(std::shared_ptr<QuestRecord> quest) = 0;
    virtual void OnQuestSucceeded(std::shared_ptr<QuestRecord> quest) = 0;
    virtual bool FinishQuest(std::shared_ptr<QuestRecord> quest) = 0;
};

}  // namespace Nestwell::GameLogic::Player
