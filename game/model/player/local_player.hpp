#pragma once

#include "engine/core/multicast.hpp"
#include "framework/foundation/singleton/singleton.hpp"
#include "game/model/player/abstract_player.hpp"
#include "game/model/player/player_record.hpp"
#include "game/model/quests/quest_goals.hpp"

namespace Nestwell::GameLogic::Player {

// The player at this device. It adds dialogs and events to the rules, and saves after every operation that it
// overrides.
class LocalPlayer final : public AbstractPlayer, public Kavo::Singleton::ISingleton {
public:
    static LocalPlayer& Instance() { return Engine::Service<LocalPlayer>(); }

    static Engine::Multicast<>& OnShutdown() { return Instance().onShutdown; }
    static Engine::Multicast<std::shared_ptr<ItemRecord>>& OnItemAdded() { return Instance().onItemAdded; }
    static Engine::Multicast<std::shared_ptr<ItemRecord>>& OnItemRemoved() { return Instance().onItemRemoved; }

    // The stored game, or a new one. The text of one that cannot be read is kept for good under the first free key of
    // "PlayerRecord.Unreadable", "PlayerRecord.Unreadable.2" and on to ".8", unless one of them holds it already.
    static std::shared_ptr<PlayerRecord> LoadRecord();
    // Writes to the store without flushing it.
    static void SaveRecord(const PlayerRecord& record);

    // Starts the stored game, in place of a running one.
    void Load();
    // Starts a game on a copy of the record, unless one is running. Returns the player's record.
    std::shared_ptr<PlayerRecord> Initialize(const PlayerRecord& record);
    void InitializeWorld();
    // Releases the world without saving. The record stays.
    void Shutdown();
    // Writes the record and flushes the store; within a SaveBatch the flush waits for its end.
    void Save();

    bool IsInitialized() const { return isInitialized; }
    bool IsLocalPlayer() const override { return true; }

    void AddCredits(int credits, bool granted) override;
    bool RemoveCredits(int credits) override;
    bool AddItem(std::shared_ptr<ItemRecord> item) override;
    bool RemoveItem(std::shared_ptr<ItemRecord> item) override;

    bool GiveTreat(std::shared_ptr<AnimalRecord> animal) override;
    bool GiveFood(std::shared_ptr<EnclosureRecord> enclosure) override;
    bool GiveWater(std::shared_ptr<EnclosureRecord> enclosure) override;
    bool CleanEnclosure(std::shared_ptr<EnclosureRecord> enclosure) override;

    bool AddCollectible(std::shared_ptr<CollectibleRecord> collectible) override;
    bool RemoveCollectible(std::shared_ptr<CollectibleRecord> collectible) override;
    bool Collect(std::shared_ptr<CollectibleRecord> collectible) override;

    bool TryAcceptMission(std::shared_ptr<MissionRecord> mission, AcceptCallback callback) override;
    void TryFinishMission(std::shared_ptr<MissionRecord> mission, FinishCallback callback) override;
    MissionAcceptResult AcceptMission(std::shared_ptr<MissionRecord> mission) override;
    MissionFinishError FinishMission(std::shared_ptr<MissionRecord> mission) override;
    void AddMissionReward(std::shared_ptr<MissionRecord> mission) override;

    void UnlockBuildings(AnimalType animalType) override;
    UpgradeError UpgradeBuilding(std::shared_ptr<BuildingRecord> building, Engine::Handle<UpgradeState> state) override;

    CycleDayError TryCycleDay() override;

    bool AcceptQuest(std::shared_ptr<QuestRecord> quest) override;
    void AddQuestReward(std::shared_ptr<QuestRecord> quest) override;
    void OnQuestSucceeded(std::shared_ptr<QuestRecord> quest) override;
    bool FinishQuest(std::shared_ptr<QuestRecord> quest) override;

    // Zero or less when the prize wheel may be spun.
    Engine::TimeSpan RemainingDailySpinWaitingTime() const;
    // Whether the wheel's clock still shows: it goes in the last second, and the wheel's button looks ready from then.
    bool IsDailySpinWaiting() const;
    void OnDailySpin();
    void ResetSpinTime();
    void ReduceSpinTime(Engine::TimeSpan time);
    void InstantVideoPlayed() { Record()->InstantVideoPlayed(); }
    bool CanWatchInstantVideo(int allowedVideosPerDay) { return Record()->CanWatchInstantVideo(allowedVideosPerDay); }

    void FocusAnimal(const AbstractAnimalAgent& animal);
    // Asks for a review in the store, unless the player has answered before.
    static void ReviewRequest();

    // Both are cleared when a day starts. After an interstitial the night is not waited out.
    bool WatchedRewardedVideo = false;
    bool WatchedOrWaitedForInterstitial = false;

private:
    void EndDayInternal() override;
    void StartDayInternal() override;

    void HandleNightShownEvent();
    void HandleNightHiddenEvent();

    template <class Event>
    void CompleteChore(std::string_view achievement, const std::shared_ptr<EnclosureRecord>& enclosure);
    void ReportProgress(PlayerGoal::TriggerType trigger, int amount);
    void TrackUnlocks(AnimalType animalType);

    Engine::Multicast<> onShutdown;
    Engine::Multicast<std::shared_ptr<ItemRecord>> onItemAdded;
    Engine::Multicast<std::shared_ptr<ItemRecord>> onItemRemoved;
    bool isInitialized = false;
};

}  // namespace Nestwell::GameLogic::Player
