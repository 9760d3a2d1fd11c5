/*
 * Turns game events into a name with key and value pairs, copies the pairs into a pooled
 * dictionary and passes that to Tracking::LogEvent. Some events go by way of TrackEventWithDay,
 * which adds the local player's day count.
 */
#include "game/services/tracking.hpp"

#include "framework/foundation/pooling/cached_collections.hpp"
#include "game/model/items/item_record.hpp"
#include "game/model/player/local_player.hpp"
#include "game/world/animals/animal_type.hpp"
#include "game/world/buildings/building_settings.hpp"

namespace Nestwell::Platform {
namespace {

using TrackedValues = std::vector<std::pair<std::string, std::any>>;

// Null until the local player is initialized, so callers have to check. The pointer owns nothing
// and is meant for use within the call.
const PlayerRecord* TrackedPlayer() {
    const LocalPlayer& player = LocalPlayer::Instance();
    return player.IsInitialized() ? player.Record().get() : nullptr;
}

void TrackEvent(std::string_view eventName, const TrackedValues& values) {
    const auto parameters = Kavo::Pooling::CachedDictionary<std::string, std::any>::Get();
    // When a key comes twice the later pair wins. Day is appended last, so it would replace a Day
    // given by the caller.
    for (const auto& [key, value] : values) (*parameters)[key] = value;
    Tracking::LogEvent(eventName, *parameters);
}

void TrackEventWithDay(std::string_view eventName, TrackedValues values) {
    // Without a player the event still goes out, only without its Day.
    if (const PlayerRecord* player = TrackedPlayer()) values.emplace_back("Day", player->Days());
    TrackEvent(eventName, values);
}

}  // namespace

void Tracking::Describe(Engine::Type<Tracking>& type) {
    type.Base<CachedComponent>().Field("googleAnalyticsId", &Tracking::googleAnalyticsId);
}

void Tracking::LogStartscreenButtonEvent(const std::string& button) {
    // The button is the key here, and the text is the value. std::any keeps the exact type it is
    // given, so a bare literal would be held as a const char* and not be found as a std::string.
    TrackEvent("Startscreen Button", {{button, std::string("Number")}});
}

void Tracking::LogMissionStart(AnimalType animalType) {
    TrackEvent("Mission Start", {{std::string(Engine::NameOf(animalType)), std::string("Number")}});
}

void Tracking::LogMissionFinished(bool rewaredVideo, int happiness) {
    TrackEvent("Mission Finished", {{"Reward", rewaredVideo}, {"Happiness Status", happiness}});
}

void Tracking::LogDailySpin(const ItemRecord& reward, bool rewardedVideo) {
    // "Spin Count" carries the name of the item won. The reward must have its settings, as they
    // are read unchecked.
    TrackEventWithDay("Daily Spin",
                      {{"Spin Count", reward.ItemSettings()->Name()}, {"Rewarded Video Used", rewardedVideo}});
}

void Tracking::LogDailySpinBoost() { TrackEventWithDay("Daily Spin Boost", {}); }

void Tracking::LogBuildingUpgrade(const BuildingSettings& building, int level) {
    // The building's name is the key, so level 3 of "Barn" goes out as Barn = 3.
    TrackEventWithDay("Building Upgrade", {{building.Name(), level}});
}

void Tracking::LogInstantVideo() {
    const PlayerRecord* player = TrackedPlayer();
    // Zero stands in when there is no player, and Day is then missing too.
    TrackEventWithDay("Instant Video", {{"VideosPerDay", player ? player->InstantVideoPlays() : 0}});
}

void Tracking::LogItemPickUp(const ItemRecord& pickUp) {
    // Count and name are joined into one text: 3 of "Egg" gives "3 Egg".
    TrackEvent("Item Pick Up", {{"Collect", fmt::format("{} {}", pickUp.Count(), pickUp.ItemSettings()->ItemName())}});
}

void Tracking::LogCoinsEarnedPerDay(int credits) { TrackEventWithDay("Coins Earned", {{"Coins", credits}}); }

void Tracking::LogCoinsSpentPerDay(int credits) { TrackEventWithDay("Coins Spent", {{"Coins", credits}}); }

void Tracking::LogAnimalInteraction(const std::string& animalType, const std::string& interaction) {
    TrackEventWithDay("Animal Interaction", {{animalType, interaction}});
}

void Tracking::LogTutorial(const std::string& tutorialName) {
    if (!tutorialName.empty()) TrackEvent("Tutorial", {{"Name", tutorialName}});
}

}  // namespace Nestwell::Platform
