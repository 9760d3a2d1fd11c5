/*
 * Carries out the player's actions on the PlayerRecord, which holds the state, and reports chores,
 * satisfaction and denied stays to the quests. A record has to be set before the calls that go
 * through Record(). A day change runs in stages: TryCycleDay finishes the due stays one by one in
 * a routine of the session, EndDayInternal then cycles the record, and CompleteDayChange ends the
 * change. The flag isChangingDay spans all of it, possibly over many frames.
 */
#include "game/model/player/abstract_player.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/general/routine.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/player/chores.hpp"
#include "game/model/player/player_record.hpp"
#include "game/model/quests/quest_manager.hpp"

namespace Nestwell::GameLogic::Player {
namespace {

// All chores report the same kind of goal with a progress of 1; the trigger string tells them
// apart.
void ReportChore(const std::shared_ptr<EnclosureRecord>& enclosure, const char* trigger) {
    QuestManager::ReportQuestProgress(
        QuestProgress::Create<EnclosureGoal>(1)->AddParameter("record", enclosure)->AddParameter("trigger", trigger));
}

// The session owns this routine. A stay that fails to finish is logged, and does not hold up the day.
Engine::Coroutine FinishInTurn(GameSession&, IPlayer& player, std::vector<std::shared_ptr<MissionRecord>> missions) {
    for (const auto& mission : missions) {
        // Shared with the callback, which may run in a later frame or after this coroutine is
        // gone.
        const auto isFinished = std::make_shared<bool>(false);
        // False when the call throws, so that the loop does not wait for a callback that may never
        // come. This class's own TryFinishMission calls back before it returns, and then no frame
        // is spent waiting; an implementation that answers later holds back the next stay until it
        // does.
        const bool isUnderWay =
            Engine::Guarded(nullptr, [&] { player.TryFinishMission(mission, [isFinished] { *isFinished = true; }); });
        while (isUnderWay && !*isFinished) co_yield Engine::NextFrame();
    }
}

}  // namespace

// The record is shared and may outlive the player, so its pointer back to the player is cleared.
AbstractPlayer::~AbstractPlayer() { SetRecord(nullptr); }

// The old record is released before the new one is attached; in this order, setting the same
// record again still leaves it attached.
void AbstractPlayer::SetRecord(std::shared_ptr<PlayerRecord> record) {
    if (playerRecord) playerRecord->SetPlayer(nullptr);
    playerRecord = std::move(record);
    if (playerRecord) playerRecord->SetPlayer(this);
}

void AbstractPlayer::EndSession() {
    session = std::make_unique<GameSession>();
    // The old session takes the routine of a running day change with it, and the end of that
    // routine would have cleared the flag. Left set, it would make TryCycleDay do nothing from
    // then on.
    isChangingDay = false;
}

void AbstractPlayer::AddCredits(int credits, bool granted) { Record()->AddCredits(credits, granted); }

void AbstractPlayer::SetCredits(int credits) { Record()->SetCredits(credits); }

bool AbstractPlayer::RemoveCredits(int credits) { return Record()->TryRemoveCredits(credits); }

bool AbstractPlayer::CanAfford(int costs) const { return Record()->CanAfford(costs); }

bool AbstractPlayer::AddItem(std::shared_ptr<ItemRecord> item) { return Record()->AddItem(std::move(item)); }

bool AbstractPlayer::RemoveItem(std::shared_ptr<ItemRecord> item) { return Record()->RemoveItem(std::move(item)); }

std::vector<std::shared_ptr<ItemRecord>> AbstractPlayer::FindAllItems(const ItemPredicate& predicate) const {
    return Record()->Items().FindAll(predicate);
}

std::shared_ptr<ItemRecord> AbstractPlayer::FindFirstItem(const ItemPredicate& predicate) const {
    return Record()->Items().FindFirst(predicate);
}

int AbstractPlayer::GetNumberOfItems(Engine::Handle<ItemSettings> item) const {
    return Record()->Items().CountAll([&](const auto& stack) { return stack->ItemSettings() == item; });
}

bool AbstractPlayer::GiveTreat(std::shared_ptr<AnimalRecord> animal) {
    if (!animal || !animal->Settings()) return false;
    const auto treat = FindFirstItem([&](const auto& stack) { return stack->IsTreatFor(animal->Settings()->Type()); });
    // The treat has to leave the player's items before the animal gets it, so a failed removal
    // changes nothing and reports no chore.
    if (!treat || !RemoveItem(treat)) return false;
    animal->GiveTreat(treat);
    ReportChore(animal->Enclosure(), "treat");
    return true;
}

bool AbstractPlayer::GiveFood(std::shared_ptr<EnclosureRecord> enclosure) {
    // Checked before the items, so that a bowl that is not empty uses up no food.
    if (enclosure->FoodBowlState() != BowlState::Empty) return false;
    const auto food = FindFirstItem([&](const auto& stack) { return stack->IsFoodFor(enclosure->GetAnimalType()); });
    if (!food || !RemoveItem(food)) return false;
    enclosure->SetFoodBowlState(BowlState::Filled);
    ReportChore(enclosure, "food");
    return true;
}

// Unlike food, water costs no item.
bool AbstractPlayer::GiveWater(std::shared_ptr<EnclosureRecord> enclosure) {
    if (enclosure->WaterBowlState() != BowlState::Empty) return false;
    enclosure->SetWaterBowlState(BowlState::Filled);
    ReportChore(enclosure, "water");
    return true;
}

bool AbstractPlayer::CleanEnclosure(std::shared_ptr<EnclosureRecord> enclosure) {
    if (!enclosure->IsDirty()) return false;
    enclosure->SetDirty(false);
    ReportChore(enclosure, "clean");
    return true;
}

void AbstractPlayer::AddRemoveSatisfaction(std::shared_ptr<EnclosureRecord> enclosure, int points) {
    // Quests hear of it only when the enclosure's record returns true.
    if (!enclosure->AddRemoveSatisfaction(points)) return;
    QuestManager::ReportQuestProgress(QuestProgress::Create<SatisfactionGoal>(1)->AddParameter("record", enclosure));
}

bool AbstractPlayer::AddCollectible(std::shared_ptr<CollectibleRecord> collectible) {
    return Record()->AddCollectible(std::move(collectible));
}

bool AbstractPlayer::RemoveCollectible(std::shared_ptr<CollectibleRecord> collectible) {
    return Record()->RemoveCollectible(std::move(collectible));
}

bool AbstractPlayer::Collect(std::shared_ptr<CollectibleRecord> collectible) {
    return Record()->OnCollectedItem(std::move(collectible));
}

// The callback gets the result before this returns, on failure too.
bool AbstractPlayer::TryAcceptMission(std::shared_ptr<MissionRecord> mission, AcceptCallback callback) {
    const MissionAcceptResult result = AcceptMission(std::move(mission));
    callback(result);
    return result == MissionAcceptResult::Accepted;
}

void AbstractPlayer::TryFinishMission(std::shared_ptr<MissionRecord> mission, FinishCallback callback) {
    callback(FinishMission(std::move(mission)));
}

MissionAcceptResult AbstractPlayer::AcceptMission(std::shared_ptr<MissionRecord> mission) {
    // A stay that the record refuses ends here, before a guest is entered anywhere. Later, a stay
    // without an enclosure still gets its guests into the player's record.
    if (!Record()->AddMission(mission)) return MissionAcceptResult::Failed;
    mission->ForEachAnimal([&](const auto& guest) {
        Record()->AddAnimal(guest);
        if (const auto enclosure = mission->Enclosure()) enclosure->AddAnimal(guest);
    });
    return MissionAcceptResult::Accepted;
}

void AbstractPlayer::DenyMission(std::shared_ptr<MissionRecord> mission) {
    QuestManager::ReportQuestProgress(
        QuestProgress::Create<MissionGoal>(1)->AddParameter("record", mission)->AddParameter("trigger", "deny"));
}

MissionFinishError AbstractPlayer::FinishMission(std::shared_ptr<MissionRecord> mission) {
    if (mission->DaysLeft() > 0) return MissionFinishError::StillDaysLeft;
    // The removal comes before the payment, so a second call for the same stay finds it gone and
    // pays nothing. The guests leave the record only after the reward has been worked out.
    if (!Record()->RemoveMission(mission)) return MissionFinishError::AlreadyFinished;
    AddMissionReward(mission);
    mission->ForEachAnimal([&](const auto& guest) { Record()->RemoveAnimal(guest); });
    return MissionFinishError::None;
}

void AbstractPlayer::AddMissionReward(std::shared_ptr<MissionRecord> mission) {
    AddCredits(mission->GetReward(), false);
}

void AbstractPlayer::UnlockBuildings(AnimalType animalType) { Record()->UnlockBuildings(animalType); }

UpgradeError AbstractPlayer::UpgradeBuilding(std::shared_ptr<BuildingRecord> building,
                                             Engine::Handle<UpgradeState> state) {
    return Record()->UpgradeBuilding(std::move(building), state);
}

CycleDayError AbstractPlayer::CanCycleDay() const { return Chores::FindOpen(*Record()); }

CycleDayError AbstractPlayer::TryCycleDay() {
    // A call during a running change also returns None, but starts no second one.
    if (isChangingDay) return CycleDayError::None;
    if (const CycleDayError open = CanCycleDay(); open != CycleDayError::None) return open;
    isChangingDay = true;
    // Gathered before the day is cycled, so these are the stays with no days left on the day that
    // is ending. A stay with 0 days left passes the check in FinishMission.
    auto due = Record()->Missions().FindAll([](const auto& mission) { return mission->DaysLeft() == 0; });
    // EndDayInternal runs when the routine is done, so the due stays have had their turn before
    // the record moves on to the next day.
    Kavo::General::Routine::Create(FinishInTurn(Session(), *this, std::move(due)), true,
                                   Engine::Bind(&Session(), [this] { EndDayInternal(); }));
    return CycleDayError::None;
}

void AbstractPlayer::EndDayInternal() {
    Record()->OnDayCycled();
    StartDayInternal();
}

void AbstractPlayer::StartDayInternal() { CompleteDayChange(); }

void AbstractPlayer::CompleteDayChange() {
    // Cleared before the MissionManager is told, so a day change requested from there would not be
    // ignored.
    isChangingDay = false;
    MissionManager::OnDayCycled(*this);
}

bool AbstractPlayer::AcceptQuest(std::shared_ptr<QuestRecord> quest) { return Record()->AddQuest(std::move(quest)); }

void AbstractPlayer::AddQuestReward(std::shared_ptr<QuestRecord> quest) {
    const Engine::Handle<QuestSettings> settings = quest->Settings();
    // A quest without settings pays nothing, and empty entries among the reward items are skipped
    // below.
    if (!settings) return;
    AddCredits(settings->RewardCredits(), false);
    for (const auto& item : settings->RewardItems()) {
        if (item) AddItem(std::make_shared<ItemRecord>(item));
    }
}

bool AbstractPlayer::FinishQuest(std::shared_ptr<QuestRecord> quest) {
    // Only a quest that could be removed is paid, so finishing it twice gives one reward. The
    // reward is added before the next quest is accepted.
    if (!Record()->RemoveQuest(quest)) return false;
    AddQuestReward(quest);
    if (const auto next = QuestDatabase::GetNextQuest(quest->Settings())) {
        AcceptQuest(QuestRecord::Create(next, Record()->Quests().GetQuestCycles(next)));
    }
    return true;
}

}  // namespace Nestwell::GameLogic::Player
