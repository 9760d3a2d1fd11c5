/*
 * Holds the tunable values of the game and gives read access to them through static getters. Each
 * getter goes through Instance(), so callers need no object and the first call may load the
 * resource. The fields are private and have no setters here; their initialisers are the values
 * that apply when no resource is found.
 */
#pragma once

#include "engine/core/data_asset.hpp"
#include "engine/time/time_span.hpp"
#include "game/model/items/item_settings.hpp"

namespace Nestwell::GameLogic {

// The game-wide balance values: the resource "GameSettings", or the defaults when there is none.
class GameSettings final : public Engine::DataAsset {
public:
    class PetSettings {
    public:
        static void Describe(Engine::Type<PetSettings>& type);

        float Time() const { return time; }
        float StartPetTime() const { return startPetTime; }
        Engine::Handle<Kavo::Audio::AudioObject> SuccessAudio() const { return successAudio; }
        Engine::Handle<Kavo::Audio::AudioObject> FailAudio() const { return failAudio; }
        Engine::Handle<Kavo::Audio::AudioObject> PetAudio() const { return petAudio; }

    private:
        float time = 5;
        Engine::Handle<Kavo::Audio::AudioObject> successAudio;
        Engine::Handle<Kavo::Audio::AudioObject> failAudio;
        Engine::Handle<Kavo::Audio::AudioObject> petAudio;
        float startPetTime = 1;
    };

    // One type serves both minigames below under two aliases. They are the same type to the
    // compiler, so overloads can't tell them apart.
    class TimedSettings {
    public:
        static void Describe(Engine::Type<TimedSettings>& type);

        float Time() const { return time; }

    private:
        float time = 5;
    };

    using ShowerSettings = TimedSettings;
    using CatCareSettings = TimedSettings;

    static void Describe(Engine::Type<GameSettings>& type);
    static Engine::Handle<GameSettings> Instance();

    // Returns a reference into the shared instance, which is valid as long as that object lives.
    static const PetSettings& MinigamePetSettings() { return Instance()->petSettings; }
    static const ShowerSettings& MinigameShowerSettings() { return Instance()->showerSettings; }
    static const CatCareSettings& MinigameCatCareSettings() { return Instance()->catCareSettings; }
    static int MaxCollectiblesSpawn() { return Instance()->maxCollectiblesSpawn; }
    static Engine::TimeSpan DailySpinInterval();
    static int RewardPerDay() { return Instance()->rewardPerDay; }

    // A satisfaction outside a table takes the nearest entry.
    static int GetReward(int satisfaction);
    // Gives a localization id such as "Mission.Debriefing.Good" for 3, not the text to display.
    static std::string GetDebriefing(int satisfaction);
    static Engine::Handle<Engine::Sprite> GetSatisfactionIcon(int satisfaction);

    // One weighted draw from the collectibles, which may give none.
    static Engine::Handle<ItemSettings> GetRandomItem();

private:
    PetSettings petSettings;
    ShowerSettings showerSettings;
    CatCareSettings catCareSettings;
    int maxCollectiblesSpawn = 5;
    // In seconds, as DailySpinInterval() converts it; the default is two minutes.
    float dailySpinInterval = 120;
    int rewardPerDay = 10;
    // Ordered from the lowest satisfaction to the highest, the first entry standing for 1. The
    // length sets the highest level that still makes a difference, and the tables may differ in
    // length.
    std::vector<int> defaultRewardTable{25, 50, 60, 75};
    std::vector<std::string> defaultDebriefing{"Mission.Debriefing.Bad", "Mission.Debriefing.Okay",
                                               "Mission.Debriefing.Good", "Mission.Debriefing.Excellent"};
    // Empty by default, so without a resource each satisfaction gives a null icon.
    std::vector<Engine::Handle<Engine::Sprite>> satisfactionIcons;
    std::vector<WeightedRandomItemSettings> collectibles;
};

}  // namespace Nestwell::GameLogic
