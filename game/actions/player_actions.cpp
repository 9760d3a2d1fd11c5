/*
 * Gives graphs their actions on the player's account, quests and missions, and on minigames and
 * achievements. Those of the first three groups go through PlayerWithRecord, which yields the
 * player only while a record exists. The others work without that test, from their parameters
 * alone. Missing settings or an unsuitable enclosure mostly end an action quietly, while a bad
 * minigame target is logged.
 */
#include "engine/core/log.hpp"
#include "game/actions/chore.hpp"
#include "game/actions/groups.hpp"
#include "game/actions/lookups.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/quests/quest_manager.hpp"
#include "game/services/achievements_manager.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/furniture.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/minigames/minigame_settings.hpp"

namespace Nestwell::GameActions {

namespace {

// Null stands for a player without a record. StartMission and ClearInventory use the record with
// no test of their own and count on this one.
LocalPlayer* PlayerWithRecord() { return LocalPlayer::Instance().Record() ? &LocalPlayer::Instance() : nullptr; }

using PlayerFamily = Family<Targeting<AbstractSharedAction, &PlayerWithRecord>>;

// Every entry gets a record of its own, so settings listed twice add two items; empty entries are
// skipped.
void AddItems(LocalPlayer& player, const std::vector<Handle<ItemSettings>>& items) {
    for (const Handle<ItemSettings>& item : items) {
        if (item) player.AddItem(std::make_shared<ItemRecord>(item));
    }
}

void AcceptQuest(LocalPlayer& player, Handle<QuestSettings> quest) {
    if (quest) player.AcceptQuest(QuestRecord::Create(quest));
}

void StartMission(LocalPlayer& player, Handle<MissionSettings> mission) {
    if (!mission) return;
    // Takes the first enclosure that passes, so the order of the buildings decides between
    // several; with none free, no mission starts.
    const auto vacancy = player.Record()->Buildings().FindFirstEnclosure([mission](const auto& enclosure) {
        const AnimalType species = enclosure->GetAnimalType();
        // Every bit of the enclosure's type has to occur in the mission's. With a mission of 6, an
        // enclosure of 2 passes, since 2 & 6 is 2, but one of 5 fails, since 5 & 6 is 4.
        return enclosure->Settings() && (species & mission->AnimalType()) == species && enclosure->IsEmpty() &&
               enclosure->IsUnlocked();
    });
    if (vacancy) MissionManager::StartMission(player, vacancy, mission);
}

void StartMinigame(Handle<Engine::Object> minigame, const AnyInstance& targetRecord) {
    // Only what TargetOf finds will do here; the value itself isn't tried as a target.
    const auto target = TargetOf(targetRecord);
    if (!target) return Engine::Log::Warning("The specified parameter is not a valid minigame target!");
    // Another kind of object starts nothing, and the manager says so.
    MinigameRuntimeManager::StartMinigame(minigame.As<MinigameSettings>(), target);
}

FoundObject GetChoreTarget(Handle<EnclosureSettings> settings, Chore chore) {
    const auto record = FindEnclosure(settings);
    // A record can exist without an enclosure in the world, so both are tested before the chore is
    // looked at.
    const auto enclosure = record ? record->GetEnclosure() : nullptr;
    if (!enclosure) return {};
    switch (chore) {
        case Chore::Food: return ObjectOf(enclosure->FoodBowl());
        case Chore::Water: return ObjectOf(enclosure->WaterBowl());
        case Chore::Clean: return enclosure->Dirt();
        // Treating and petting both point at the first guest's agent. The test for an empty list
        // has to come first, as front() on an empty vector is undefined.
        case Chore::Treat:
        case Chore::Pet: {
            const auto guests = AgentsIn(record);
            return ObjectOf(guests.empty() ? nullptr : guests.front());
        }
    }
    // Reached by a chore that no case names.
    return Handle<SceneObject>();
}

}  // namespace

void RegisterPlayerActions(Engine::TypeRegistry& types) {
    const std::string shared = "Nestwell.GameLogic.Shared.Statemachine.Actions.";

    const PlayerFamily account(types, shared + "Player");
    // The lambda fixes the second argument, leaving credits as the graph's only input.
    account.Function("AddCredits", In<int>("credits"),
                     [](LocalPlayer& player, int credits) { player.AddCredits(credits, false); });
    account.Function("SetCredits", In<int>("credits"), &LocalPlayer::SetCredits);
    account.Function("AddItems", Plain<std::vector<Handle<ItemSettings>>>("items"), &AddItems);
    account.Function("ClearInventory", [](LocalPlayer& player) { player.Record()->ClearInventory(); });
    account.Function("Save", &LocalPlayer::Save);

    const PlayerFamily quests(types, shared + "Quests");
    quests.Function("AcceptQuest", Plain<Handle<QuestSettings>>("quest"), &AcceptQuest);
    // These two functions belong to the quest manager, yet they are registered under the player's
    // targeting like AcceptQuest.
    quests.Function("StartAllQuestChains", &QuestManager::StartAllQuestChains);
    quests.Function("StartQuestChain", Plain<int>("questChain"), &QuestManager::StartQuestChain);

    const PlayerFamily missions(types, shared + "Missions");
    missions.Function("StartMission", Plain<Handle<MissionSettings>>("mission"), &StartMission);
    // The player goes unused, but the family passes it, so the lambda has to accept it.
    missions.Function("EnableMissionAutostart", Plain<bool>("startMissions"),
                      [](LocalPlayer&, bool start) { MissionManager::SetStartMissionsOnDayCycle(start); });

    // No player targeting here, so these are not tied to the existence of a record.
    const Family<AbstractSharedAction> minigames(types, shared + "Minigames");
    minigames.Function("StartMinigame", In<Engine::Object>("minigame"), In<AnyInstance>("targetRecord"),
                       &StartMinigame);
    minigames.Function("ExitAllMinigames", &MinigameRuntimeManager::StopAllMinigames);
    minigames.Function("GetChoreTarget", Plain<Handle<EnclosureSettings>>("enclosure"), Plain<Chore>("chore"),
                       Out<SceneObject>("result"), &GetChoreTarget);

    const Family<AbstractSharedAction> achievements(types, shared + "Platform.Social.Achievements");
    achievements.Function("TrackAchievement", Plain<std::string>("eventName"), Plain<float>("progress"),
                          [](const std::string& eventName, float progress) {
                              Achievements::AchievementsManager::TrackAchievement(eventName, progress, true);
                          });
}

}  // namespace Nestwell::GameActions
