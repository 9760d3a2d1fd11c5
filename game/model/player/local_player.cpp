/*
 * Runs the game of the player at this device: it loads and stores the record, starts and stops the
 * world around it, and wraps the rules of AbstractPlayer. A typical operation opens a SaveBatch,
 * lets the base class decide, returns at once if it refuses, and otherwise tells achievements,
 * quests and listeners before it saves. Dialogs and the night screen answer later through
 * callbacks bound to the session, which ends in Shutdown, so they cannot act on the next game.
 * Initialize must have run before the operations that use the record.
 */
#include "game/model/player/local_player.hpp"

#include "engine/core/log.hpp"
#include "engine/core/notices.hpp"
#include "engine/storage/preference_store.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/missions/mission_record.hpp"
#include "game/model/missions/told_offers.hpp"
#include "game/model/player/chores.hpp"
#include "game/model/player/save_batch.hpp"
#include "game/model/quests/quest_manager.hpp"
#include "game/model/screens.hpp"
#include "game/model/tutorial/tutorial_manager.hpp"
#include "game/services/achievements_manager.hpp"
#include "game/services/review_prompt.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_manager.hpp"
#include "game/world/buildings/building_manager.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::GameLogic::Player {
namespace {

using Achievements::AchievementsManager;
using Engine::Bind;
using Kavo::Platform::PreferenceStoreManager;
using Trigger = PlayerGoal::TriggerType;

// Loading and saving share this key. With another name, games already stored would no longer be
// found.
constexpr char RecordKey[] = "PlayerRecord";
constexpr char UnreadableRecordKey[] = "PlayerRecord.Unreadable";
// Each is kept for good, so the store keeps no more than these.
constexpr int MostUnreadableRecords = 8;
constexpr float NightSeconds = 2;

void Track(std::string_view achievement) { AchievementsManager::TrackAchievement(achievement, 1, true); }

// The first is "PlayerRecord.Unreadable", the next "PlayerRecord.Unreadable.2".
std::string UnreadableRecordKeyOf(int number) {
    return number == 1 ? UnreadableRecordKey : fmt::format("{}.{}", UnreadableRecordKey, number);
}

// Where kept games lie, for whoever looks after the game. The German words end on their verb.
Engine::PlayerWords KeptPlace(const Engine::PlayerWords& keys) {
    const std::filesystem::path file = Engine::PreferencesFile();
    // Without a preferences file the words promise no more than the running game. With one, the
    // path comes first and the key after it.
    if (file.empty()) return {keys.english + " until the game ends", keys.german + " aufbewahrt, bis das Spiel endet"};
    return {fmt::format("in {} {}", file.string(), keys.english),
            fmt::format("in {} {} aufbewahrt", file.string(), keys.german)};
}

void TellKeptAs(const std::string& key) {
    const Engine::PlayerWords place =
        KeptPlace({fmt::format("under the key \"{}\"", key), fmt::format("unter dem Schlüssel „{}“", key)});
    Engine::Notices::Tell(
        Engine::LogLevel::Warning,
        {fmt::format("The saved game cannot be read, so a new game starts. The old one is kept {}.", place.english),
         fmt::format("Das gespeicherte Spiel lässt sich nicht lesen, darum beginnt ein neues Spiel. Das alte ist {}.",
                     place.german)});
}

// Names the whole range, "PlayerRecord.Unreadable" to "PlayerRecord.Unreadable.8", because each of
// these keys is taken when this is called.
void TellNotKept() {
    const std::string first = UnreadableRecordKeyOf(1);
    const std::string last = UnreadableRecordKeyOf(MostUnreadableRecords);
    const Engine::PlayerWords place = KeptPlace({fmt::format("under the keys \"{}\" to \"{}\"", first, last),
                                                 fmt::format("unter den Schlüsseln „{}“ bis „{}“", first, last)});
    Engine::Notices::Tell(
        Engine::LogLevel::Warning,
        {fmt::format("The saved game cannot be read, so a new game starts, and the old one is lost: {} games that "
                     "cannot be read are kept already, {}. Deleting one of them makes room.",
                     MostUnreadableRecords, place.english),
         fmt::format("Das gespeicherte Spiel lässt sich nicht lesen, darum beginnt ein neues Spiel, und das alte geht "
                     "verloren: {} Spiele, die sich nicht lesen lassen, sind schon {}. Wer eines davon "
                     "löscht, macht Platz.",
                     MostUnreadableRecords, place.german)});
}

// The next save overwrites it, and it may be someone's only copy. A value that is kept already is not kept twice.
// Whatever its type: a number where the text belongs is kept as it is.
void SetUnreadableGameAside() {
    std::optional<Engine::PreferenceStore::Value> value = PreferenceStoreManager::GetValue(RecordKey);
    // With nothing stored, or only an empty text, there is no game to keep.
    if (!value || *value == Engine::PreferenceStore::Value(std::string())) return;
    std::optional<std::string> freeKey;
    // Goes on after a free key is found, because the same value may lie behind a gap. If the first
    // key was deleted and the second holds this value, the first is noted as free, but the second
    // matches and no further copy is made.
    for (int number = 1; number <= MostUnreadableRecords; ++number) {
        const std::string key = UnreadableRecordKeyOf(number);
        const std::optional<Engine::PreferenceStore::Value> kept = PreferenceStoreManager::GetValue(key);
        // The value is known to be present here, so a key that holds nothing cannot match.
        if (kept == value) return TellKeptAs(key);
        if (!kept && !freeKey) freeKey = key;
    }
    if (!freeKey) return TellNotKept();
    PreferenceStoreManager::SetValue(*freeKey, std::move(*value));
    TellKeptAs(*freeKey);
}

}  // namespace

// A failed read shows only by identity: the new game is passed as the fallback, and getting that
// very pointer back although the key exists means that the stored value could not be used. Compare
// pointers here, not contents.
std::shared_ptr<PlayerRecord> LocalPlayer::LoadRecord() {
    Engine::Preferences().NameGameKey(RecordKey);
    const auto newGame = std::make_shared<PlayerRecord>(0);
    // Tells a failed read from a first start, which ends with the new game as well.
    const bool hasGame = PreferenceStoreManager::HasKey(RecordKey);
    const auto record = PreferenceStoreManager::GetObject(RecordKey, newGame);
    if (hasGame && record == newGame) SetUnreadableGameAside();
    return record;
}

void LocalPlayer::SaveRecord(const PlayerRecord& record) { PreferenceStoreManager::SetObject(RecordKey, record); }

// Without a record only the flush remains. The record is written before the flush, so that the
// flush takes it along.
void LocalPlayer::Save() {
    if (Record()) SaveRecord(*Record());
    SaveBatch::Flush();
}

void LocalPlayer::Load() {
    // Has to come first, since Initialize ignores its argument while a game is running. Shutdown
    // does not save, so what was not stored before is dropped and the stored state is read.
    Shutdown();
    Initialize(*LoadRecord());
    if (const auto achievements = AchievementsManager::Instance()) achievements->CheckAllAchievements(true);
}

std::shared_ptr<PlayerRecord> LocalPlayer::Initialize(const PlayerRecord& record) {
    // A running game wins: the record passed in is ignored, and the caller gets the current one.
    if (isInitialized) return Record();
    // The trip through bytes makes a deep copy, so later play does not change the caller's record.
    // It is set before the world is built, because the managers receive this player and may ask
    // for its record.
    SetRecord(Kavo::Serialization::BinaryFormatter::Deserialize<PlayerRecord>(record.ToByteArray()));
    InitializeWorld();
    // Bound to the session, so that the handlers of an earlier game do not save on behalf of a
    // later one.
    const auto save = Bind(&Session(), [this] { Save(); });
    MinigameRuntimeManager::OnMinigameStarted().Add(save);
    MinigameRuntimeManager::OnMinigameStopped().Add(save);
    // Set before the event is sent, so that its receivers find a running game.
    isInitialized = true;
    Send<PlayerInitializedEvent>([this](auto& event) { event.Player = this; });
    return Record();
}

// Only hands this player to the managers. The record, the save handlers and the flag are left to
// Initialize, so this alone does not start a game.
void LocalPlayer::InitializeWorld() {
    BuildingManager::Initialize(*this);
    AnimalManager::Initialize(*this);
    MissionManager::Initialize(*this);
    CollectiblesManager::Initialize(*this);
    TutorialManager::Initialize(*this);
    CameraController::Initialize(*this);
    QuestManager::Initialize(*this);
}

void LocalPlayer::Shutdown() {
    // Makes a second call harmless, and lets Load call this before the first game.
    if (!isInitialized) return;
    // Ends the session before the world is taken down, so that no pending dialog or routine
    // reaches a manager that is already gone. The save handler is bound to it too, and so does not
    // run when the minigames are stopped below.
    EndSession();
    isInitialized = false;
    AnimalManager::Shutdown();
    BuildingManager::Shutdown();
    MinigameRuntimeManager::StopAllMinigames();
    CollectiblesManager::Shutdown();
    TutorialManager::Shutdown();
    QuestManager::Shutdown();
    // Listeners hear of it after the managers are shut down, but can still read the record, which
    // is not cleared.
    onShutdown();
    Send<PlayerShutdownEvent>([this](auto& event) { event.Player = this; });
}

// The amount is the progress itself: removing 50 credits reports 50 under its trigger, while a day
// change reports 1.
void LocalPlayer::ReportProgress(Trigger trigger, int amount) {
    QuestManager::ReportQuestProgress(
        QuestProgress::Create<PlayerGoal>(amount)->AddParameter("player", *this)->AddParameter("trigger", trigger));
}

void LocalPlayer::AddCredits(int credits, bool granted) {
    // Declared first, so that it is destroyed last. Whatever is saved further down, for instance
    // by a quest that the progress completes, then shares one flush at the end of the scope. The
    // other operations rely on the same order.
    const SaveBatch batch;
    AbstractPlayer::AddCredits(credits, granted);
    ReportProgress(Trigger::AddCredits, credits);
    Save();
}

bool LocalPlayer::RemoveCredits(int credits) {
    const SaveBatch batch;
    // A refusal leaves before progress and saving, so only credits really spent count towards a
    // quest.
    if (!AbstractPlayer::RemoveCredits(credits)) return false;
    ReportProgress(Trigger::RemoveCredits, credits);
    Save();
    return true;
}

bool LocalPlayer::AddItem(std::shared_ptr<ItemRecord> item) {
    const SaveBatch batch;
    if (!AbstractPlayer::AddItem(item)) return false;
    // Raised before the save, so that changes which listeners make to the record are stored with
    // the item.
    onItemAdded(item);
    Save();
    return true;
}

bool LocalPlayer::RemoveItem(std::shared_ptr<ItemRecord> item) {
    const SaveBatch batch;
    if (!AbstractPlayer::RemoveItem(item)) return false;
    onItemRemoved(item);
    Save();
    return true;
}

bool LocalPlayer::GiveTreat(std::shared_ptr<AnimalRecord> animal) {
    const SaveBatch batch;
    if (!AbstractPlayer::GiveTreat(animal)) return false;
    // An animal may have no enclosure. The treat still counts then, but there is nowhere to mark
    // it as used.
    if (const auto enclosure = animal->Enclosure()) enclosure->SetUsedTreat(true);
    Track("Treat");
    Send<PlayerGiveTreatEvent>([&](auto& event) {
        event.Player = this;
        event.Animal = animal;
    });
    Save();
    return true;
}

// The common end of feeding, watering and cleaning. It expects that the base class has accepted
// the chore and that the caller holds a SaveBatch. The event type must have the fields Player and
// Enclosure.
template <class Event>
void LocalPlayer::CompleteChore(std::string_view achievement, const std::shared_ptr<EnclosureRecord>& enclosure) {
    Track(achievement);
    Send<Event>([&](Event& event) {
        event.Player = this;
        event.Enclosure = enclosure;
    });
    Save();
}

bool LocalPlayer::GiveFood(std::shared_ptr<EnclosureRecord> enclosure) {
    const SaveBatch batch;
    if (!AbstractPlayer::GiveFood(enclosure)) return false;
    CompleteChore<PlayerGiveFoodEvent>("Food", enclosure);
    return true;
}

bool LocalPlayer::GiveWater(std::shared_ptr<EnclosureRecord> enclosure) {
    const SaveBatch batch;
    if (!AbstractPlayer::GiveWater(enclosure)) return false;
    CompleteChore<PlayerGiveWaterEvent>("Water", enclosure);
    return true;
}

bool LocalPlayer::CleanEnclosure(std::shared_ptr<EnclosureRecord> enclosure) {
    const SaveBatch batch;
    if (!AbstractPlayer::CleanEnclosure(enclosure)) return false;
    CompleteChore<PlayerCleanEnclosureEvent>("Clean", enclosure);
    return true;
}

bool LocalPlayer::AddCollectible(std::shared_ptr<CollectibleRecord> collectible) {
    // The pointer can be moved, as nothing below needs it. Collect passes a copy instead, because
    // it uses the collectible again afterwards.
    if (!AbstractPlayer::AddCollectible(std::move(collectible))) return false;
    Save();
    return true;
}

bool LocalPlayer::RemoveCollectible(std::shared_ptr<CollectibleRecord> collectible) {
    if (!AbstractPlayer::RemoveCollectible(std::move(collectible))) return false;
    Save();
    return true;
}

bool LocalPlayer::Collect(std::shared_ptr<CollectibleRecord> collectible) {
    const SaveBatch batch;
    if (!AbstractPlayer::Collect(collectible)) return false;
    Track("Collect");
    QuestManager::ReportQuestProgress(
        QuestProgress::Create<CollectibleGoal>(1)->AddParameter("player", *this)->AddParameter("record", collectible));
    CollectiblesManager::RemoveCollectible(collectible);
    Save();
    return true;
}

// The return value says only that the dialog was opened. The decision arrives through the
// callback, so the lambda copies the mission and the callback to outlast this call.
bool LocalPlayer::TryAcceptMission(std::shared_ptr<MissionRecord> mission, AcceptCallback callback) {
    Screens().ShowMissionStart(mission, Bind(&Session(), [this, mission, callback](bool accepted) {
                                   if (accepted) {
                                       AbstractPlayer::TryAcceptMission(mission, callback);
                                   } else {
                                       // A refusal does not pass through the base class's
                                       // TryAcceptMission, so the callback has to be answered
                                       // here.
                                       DenyMission(mission);
                                       callback(MissionAcceptResult::Denied);
                                   }
                               }));
    return true;
}

void LocalPlayer::TryFinishMission(std::shared_ptr<MissionRecord> mission, FinishCallback callback) {
    // Chosen before the dialog opens, so that the dialog can already show it.
    mission->ChooseFarewell(Record()->Told());
    // The base class does its part only once the dialog calls back. If the session ends first, the
    // stay remains unfinished.
    const auto finish = [this, mission, callback] { AbstractPlayer::TryFinishMission(mission, callback); };
    Screens().ShowMissionFinish(mission, Bind(&Session(), finish));
}

MissionAcceptResult LocalPlayer::AcceptMission(std::shared_ptr<MissionRecord> mission) {
    const SaveBatch batch;
    const MissionAcceptResult result = AbstractPlayer::AcceptMission(mission);
    if (result != MissionAcceptResult::Accepted) return result;
    // Either the enclosure or its controller may be missing. The stay is accepted and saved all
    // the same, only without animals appearing in the scene.
    if (const auto enclosure = mission->Enclosure() ? mission->Enclosure()->Controller() : nullptr) {
        mission->ForEachAnimal([&](const auto& guest) { AnimalManager::SpawnAtFreeSpawnpoint(enclosure, guest); });
    }
    Save();
    return result;
}

MissionFinishError LocalPlayer::FinishMission(std::shared_ptr<MissionRecord> mission) {
    const SaveBatch batch;
    const MissionFinishError error = AbstractPlayer::FinishMission(mission);
    if (error != MissionFinishError::None) return error;
    mission->ForEachAnimal([](const auto& guest) {
        // A guest without a controller has no animal in the scene to remove.
        if (const auto spawned = guest->GetAnimalController()) AnimalManager::DestroyAnimal(spawned);
    });
    Save();
    return error;
}

void LocalPlayer::AddMissionReward(std::shared_ptr<MissionRecord> mission) {
    AbstractPlayer::AddMissionReward(mission);
    // Has its own trigger, apart from the one for added credits, so that a goal can count the
    // income from stays alone.
    ReportProgress(Trigger::MissionReward, mission->GetReward());
}

// Also works while no game is running: the stored record is then loaded, changed and written back.
// It is a different object from Record(), which may still hold the game that was shut down, so the
// unlock shows there only after the next load.
void LocalPlayer::UnlockBuildings(AnimalType animalType) {
    const SaveBatch batch;
    if (isInitialized) {
        AbstractPlayer::UnlockBuildings(animalType);
        Save();
    } else {
        const auto stored = LoadRecord();
        stored->UnlockBuildings(animalType);
        SaveRecord(*stored);
    }
    // Must follow the unlock, because the test for all rodents reads the unlocked kinds from the
    // record.
    TrackUnlocks(animalType);
}

void LocalPlayer::TrackUnlocks(AnimalType animalType) {
    constexpr AnimalType Rodents = AnimalType::Hamster | AnimalType::Rat | AnimalType::Chinchilla;
    // The argument may combine several kinds. Hamster | Rat, for example, tracks "UnlockHamster"
    // and "UnlockRat".
    for (const auto& [name, value] : Engine::EnumeratorsOf<AnimalType>()) {
        const auto kind = static_cast<AnimalType>(value);
        if (!Engine::HasAny(animalType, kind)) continue;
        // Needs a rodent in this unlock and all three in the record. With hamster and rat unlocked
        // earlier, the chinchilla completes the set, while unlocking another kind later does not
        // track it again. The record can be null, as unlocking is possible before the first game.
        if (Engine::HasAny(Rodents, kind) && Record() && Engine::HasAll(Record()->UnlockedAnimalTypes(), Rodents)) {
            Track("UnlockAllRodents");
        }
        Track(fmt::format("Unlock{}", name));
    }
}

UpgradeError LocalPlayer::UpgradeBuilding(std::shared_ptr<BuildingRecord> building,
                                          Engine::Handle<UpgradeState> state) {
    const SaveBatch batch;
    const UpgradeError error = AbstractPlayer::UpgradeBuilding(std::move(building), state);
    // A refused upgrade has changed nothing, so there is nothing to save.
    if (error == UpgradeError::None) Save();
    return error;
}

CycleDayError LocalPlayer::TryCycleDay() {
    const CycleDayError open = AbstractPlayer::TryCycleDay();
    Chores::ShowHint(*this, open);
    return open;
}

// Puts the night screen in front of the base class's step, which runs in HandleNightShownEvent
// once the screen is up. The day change continues from there through StartDayInternal to
// HandleNightHiddenEvent.
void LocalPlayer::EndDayInternal() {
    ReportProgress(Trigger::DayCycle, 1);
    Screens().ShowDayCycle(Bind(&Session(), [this] { HandleNightShownEvent(); }));
}

void LocalPlayer::HandleNightShownEvent() {
    // Done while the night covers the view, so the jump back to the initial state is not seen.
    if (const auto camera = CameraController::Instance()) camera->SetCameraState(camera->InitialState());
    AbstractPlayer::EndDayInternal();
}

void LocalPlayer::StartDayInternal() {
    // The inner callback is bound as well, because hiding the screen takes time of its own, in
    // which the session may end.
    const auto liftNight = [this] { Screens().HideDayCycle(Bind(&Session(), [this] { HandleNightHiddenEvent(); })); };
    // The flag is read here, before it is cleared below. After an interstitial the wait is 0
    // seconds, otherwise 2.
    Kavo::General::Routine::WaitForSeconds(WatchedOrWaitedForInterstitial ? 0 : NightSeconds,
                                           Bind(&Session(), liftNight));
    WatchedRewardedVideo = false;
    WatchedOrWaitedForInterstitial = false;
}

// The last step of the day change. The save comes after CompleteDayChange, so that the stored
// record includes what that step changed.
void LocalPlayer::HandleNightHiddenEvent() {
    const SaveBatch batch;
    CompleteDayChange();
    Save();
}

bool LocalPlayer::AcceptQuest(std::shared_ptr<QuestRecord> quest) {
    const SaveBatch batch;
    if (!AbstractPlayer::AcceptQuest(quest)) return false;
    // Added to the manager before the event goes out, so that receivers find the quest there.
    QuestManager::AddQuest(quest);
    SendQuestEvent<QuestStarted>(quest);
    Save();
    return true;
}

void LocalPlayer::AddQuestReward(std::shared_ptr<QuestRecord> quest) {
    const SaveBatch batch;
    AbstractPlayer::AddQuestReward(std::move(quest));
    Save();
}

void LocalPlayer::OnQuestSucceeded(std::shared_ptr<QuestRecord> quest) {
    const SaveBatch batch;
    // Sent before the save, so that what receivers change in the record is stored too.
    SendQuestEvent<QuestSucceeded>(std::move(quest));
    Save();
}

bool LocalPlayer::FinishQuest(std::shared_ptr<QuestRecord> quest) {
    const SaveBatch batch;
    if (!AbstractPlayer::FinishQuest(quest)) return false;
    // Taken out of the manager before QuestFinished is sent, so that receivers no longer find it
    // among the running quests.
    QuestManager::RemoveQuest(quest->Controller());
    SendQuestEvent<QuestFinished>(quest);
    Save();
    return true;
}

Engine::TimeSpan LocalPlayer::RemainingDailySpinWaitingTime() const {
    return Record()->NextSpinTime() - Engine::DateTime::Now();
}

// With 1.4 seconds left this is true, with 0.6 it is false, although the remaining time is still
// above zero.
bool LocalPlayer::IsDailySpinWaiting() const { return RemainingDailySpinWaitingTime().TotalSeconds() >= 1; }

void LocalPlayer::OnDailySpin() {
    // Counts from now, not from the time that was due, so a late spin does not shorten the next
    // wait.
    Record()->SetNextSpinTime(Engine::DateTime::Now() + GameSettings::DailySpinInterval());
    Save();
}

void LocalPlayer::ResetSpinTime() {
    Record()->SetNextSpinTime(Engine::DateTime::Now());
    Save();
}

void LocalPlayer::ReduceSpinTime(Engine::TimeSpan time) {
    // Moves the due time itself: with 30 minutes left, a reduction by 10 leaves 20. Taking off
    // more than is left puts it in the past, which counts as ready.
    Record()->SetNextSpinTime(Record()->NextSpinTime() - time);
    Save();
}

void LocalPlayer::FocusAnimal(const AbstractAnimalAgent& animal) {
    const auto camera = CameraController::Instance();
    // Clears only the UseInput bit and keeps the other flags. Nothing here sets it again.
    camera->SetFlag(camera->Flag() & ~Camera::CameraStateFlag::UseInput);
    camera->FocusObject(animal.Transform(), true);
}

// The prompt gets text keys, not finished words. Its callback saves the preferences without
// writing the player's record, so this works without a running game.
void LocalPlayer::ReviewRequest() {
    const Platform::ReviewPrompt prompt{"MessageBox.Headline.Review", "MessageBox.Text.Review", "MessageBox.No",
                                        "MessageBox.Later", "MessageBox.Yes"};
    prompt.ShowUnlessAnswered([] { PreferenceStoreManager::Save(); });
}

}  // namespace Nestwell::GameLogic::Player
