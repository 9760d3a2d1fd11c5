/*
 * Declares the common base of the players: it holds one record and one session, and implements the
 * operations of IPlayer on them. LocalPlayer overrides many of these operations, calls the version
 * here and goes on according to its answer, so a refusal has to be told through the return value.
 * The day change is cut into separate steps because a subclass may need time between them, as
 * LocalPlayer does for its night screen.
 */
#pragma once

#include "game/model/player/player.hpp"

namespace Nestwell::GameLogic::Player {

// The rules of the game over a record, with no dialogs and no saving.
class AbstractPlayer : public IPlayer, public Engine::Tracked {
public:
    ~AbstractPlayer() override;

    // Refers to the member itself, so it follows whatever record the member holds. Copy the
    // pointer to keep one particular record.
    const std::shared_ptr<PlayerRecord>& Record() const override { return playerRecord; }
    // The const ends at the pointer: a const player still hands out a session to which callbacks
    // can be bound.
    GameSession& Session() const final { return *session; }
    bool IsLocalPlayer() const override { return false; }

    void AddCredits(int credits, bool granted) override;
    void SetCredits(int credits) override;
    bool RemoveCredits(int credits) override;
    bool CanAfford(int costs) const override;
    bool AddItem(std::shared_ptr<ItemRecord> item) override;
    bool RemoveItem(std::shared_ptr<ItemRecord> item) override;
    std::vector<std::shared_ptr<ItemRecord>> FindAllItems(const ItemPredicate& predicate) const final;
    std::shared_ptr<ItemRecord> FindFirstItem(const ItemPredicate& predicate) const final;
    int GetNumberOfItems(Engine::Handle<ItemSettings> item) const final;

    bool GiveTreat(std::shared_ptr<AnimalRecord> animal) override;
    bool GiveFood(std::shared_ptr<EnclosureRecord> enclosure) override;
    bool GiveWater(std::shared_ptr<EnclosureRecord> enclosure) override;
    bool CleanEnclosure(std::shared_ptr<EnclosureRecord> enclosure) override;
    void AddRemoveSatisfaction(std::shared_ptr<EnclosureRecord> enclosure, int points) override;

    bool AddCollectible(std::shared_ptr<CollectibleRecord> collectible) override;
    bool RemoveCollectible(std::shared_ptr<CollectibleRecord> collectible) override;
    bool Collect(std::shared_ptr<CollectibleRecord> collectible) override;

    bool TryAcceptMission(std::shared_ptr<MissionRecord> mission, AcceptCallback callback) override;
    void TryFinishMission(std::shared_ptr<MissionRecord> mission, FinishCallback callback) override;
    MissionAcceptResult AcceptMission(std::shared_ptr<MissionRecord> mission) override;
    void DenyMission(std::shared_ptr<MissionRecord> mission) override;
    MissionFinishError FinishMission(std::shared_ptr<MissionRecord> mission) override;
    void AddMissionReward(std::shared_ptr<MissionRecord> mission) override;
    // Does nothing here, so that a subclass overrides it only if it has to react.
    void OnMissionFinished(std::shared_ptr<MissionRecord>) override {}

    void UnlockBuildings(AnimalType animalType) override;
    UpgradeError UpgradeBuilding(std::shared_ptr<BuildingRecord> building, Engine::Handle<UpgradeState> state) override;

    CycleDayError CanCycleDay() const override;
    CycleDayError TryCycleDay() override;

    bool AcceptQuest(std::shared_ptr<QuestRecord> quest) override;
    void AddQuestReward(std::shared_ptr<QuestRecord> quest) override;
    // Empty like OnMissionFinished, but LocalPlayer overrides it to send an event and save.
    void OnQuestSucceeded(std::shared_ptr<QuestRecord>) override {}
    bool FinishQuest(std::shared_ptr<QuestRecord> quest) override;

protected:
    AbstractPlayer() = default;

    void SetRecord(std::shared_ptr<PlayerRecord> record);
    // Abandons the day change, the offers and the dialogs that are under way.
    void EndSession();

    // A day change: the due stays are finished, then these three follow in turn.
    virtual void EndDayInternal();
    // LocalPlayer replaces this step without calling it, and reaches CompleteDayChange later, from
    // a callback.
    virtual void StartDayInternal();
    void CompleteDayChange();

private:
    std::shared_ptr<PlayerRecord> playerRecord;
    // Made together with the player, so that Session() has something to refer to even while the
    // record is still null.
    std::unique_ptr<GameSession> session = std::make_unique<GameSession>();
    // A day change can outlast the call that began it, since its steps may wait for a screen, so
    // that state has to be remembered between calls.
    bool isChangingDay = false;
};

}  // namespace Nestwell::GameLogic::Player
