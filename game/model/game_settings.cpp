/*
 * Loads the game-wide settings on first use and answers lookups from them. Instance() keeps the
 * one object in an engine service, and the static getters read through it. The three satisfaction
 * lookups share EntryFor(), which turns a level counted from 1 into a table index. The Describe()
 * methods tell the engine the name and place of each field.
 */
#include "game/model/game_settings.hpp"

#include "engine/assets/content.hpp"
#include "engine/core/application.hpp"
#include "engine/render/sprite.hpp"
#include "framework/foundation/collections/weighted_random_list.hpp"
#include "framework/media/audio/audio_object.hpp"

namespace Nestwell::GameLogic {
namespace {

struct LoadedSettings {
    Engine::Handle<GameSettings> instance;
};

template <class T>
T EntryFor(int satisfaction, const std::vector<T>& table) {
    // With the default rewards {25, 50, 60, 75}, satisfaction 3 becomes index 2 and gives 60; 0 is
    // raised to 1 and gives 25, 9 is lowered to 4 and gives 75. An empty table is caught first, as
    // its range of 1 to 0 would be no range; it gives 0, an empty string or a null handle,
    // depending on T.
    return table.empty() ? T() : table[Engine::Math::Clamp(satisfaction, 1, static_cast<int>(table.size())) - 1];
}

}  // namespace

void GameSettings::PetSettings::Describe(Engine::Type<PetSettings>& type) {
    type.Field("time", &PetSettings::time)
        .Field("successAudio", &PetSettings::successAudio)
        .Field("failAudio", &PetSettings::failAudio)
        .Field("petAudio", &PetSettings::petAudio)
        .Field("startPetTime", &PetSettings::startPetTime);
}

void GameSettings::TimedSettings::Describe(Engine::Type<TimedSettings>& type) {
    type.Field("time", &TimedSettings::time);
}

void GameSettings::Describe(Engine::Type<GameSettings>& type) {
    // A field added to the class must be added here too, or the engine does not learn of it.
    type.Base<DataAsset>()
        .Field("petSettings", &GameSettings::petSettings)
        .Field("showerSettings", &GameSettings::showerSettings)
        .Field("catCareSettings", &GameSettings::catCareSettings)
        .Field("maxCollectiblesSpawn", &GameSettings::maxCollectiblesSpawn)
        .Field("dailySpinInterval", &GameSettings::dailySpinInterval)
        .Field("rewardPerDay", &GameSettings::rewardPerDay)
        .Field("defaultRewardTable", &GameSettings::defaultRewardTable)
        .Field("defaultDebriefing", &GameSettings::defaultDebriefing)
        .Field("satisfactionIcons", &GameSettings::satisfactionIcons)
        .Field("collectibles", &GameSettings::collectibles);
}

Engine::Handle<GameSettings> GameSettings::Instance() {
    // A reference into the service, so the assignments below are kept for later calls. A copy
    // would load the resource again each time.
    Engine::Handle<GameSettings>& instance = Engine::Service<LoadedSettings>().instance;
    if (!instance) instance = Engine::LoadResource<GameSettings>("GameSettings");
    if (!instance) {
        // Without a resource, a fresh object with the defaults from its member initialisers stands
        // in. The flag keeps this temporary object out of what the engine saves.
        instance = Engine::CreateAsset<GameSettings>();
        instance->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    }
    return instance;
}

Engine::TimeSpan GameSettings::DailySpinInterval() {
    return Engine::TimeSpan::FromSeconds(Instance()->dailySpinInterval);
}

int GameSettings::GetReward(int satisfaction) { return EntryFor(satisfaction, Instance()->defaultRewardTable); }

std::string GameSettings::GetDebriefing(int satisfaction) {
    return EntryFor(satisfaction, Instance()->defaultDebriefing);
}

Engine::Handle<Engine::Sprite> GameSettings::GetSatisfactionIcon(int satisfaction) {
    return EntryFor(satisfaction, Instance()->satisfactionIcons);
}

Engine::Handle<ItemSettings> GameSettings::GetRandomItem() {
    const auto entry = Kavo::Math::WeightedRandomList(Instance()->collectibles).GetRandomItem();
    // Null when the draw gives no entry, so callers must check the result.
    return entry ? entry->ItemSettings() : nullptr;
}

}  // namespace Nestwell::GameLogic
