/*
 * Offers static calls for reporting game events, so callers need no instance of the component.
 * Those with a body elsewhere build their parameters and pass them to LogEvent, the common end
 * point.
 */
#pragma once

#include <any>

#include "framework/foundation/collections/dictionary.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::Platform {

// The game's events of interest, with their parameters. All end in LogEvent, which hands them to nobody.
class Tracking final : public Kavo::Singleton::ComponentSingleton<Tracking> {
public:
    using Parameters = Kavo::Dictionary<std::string, std::any>;

    static void Describe(Engine::Type<Tracking>& type);

    static void LogStartscreenButtonEvent(const std::string& button);
    static void LogMissionStart(AnimalType animalType);
    // The flag goes out under "Reward", the number under "Happiness Status".
    static void LogMissionFinished(bool rewaredVideo, int happiness);
    static void LogDailySpin(const ItemRecord& reward, bool rewardedVideo);
    static void LogDailySpinBoost();
    static void LogBuildingUpgrade(const BuildingSettings& building, int level);
    static void LogInstantVideo();
    static void LogItemPickUp(const ItemRecord& pickUp);
    // The amount is passed on as given, here and in the next call. No daily total is kept, so
    // summing up is the caller's part.
    static void LogCoinsEarnedPerDay(int credits);
    static void LogCoinsSpentPerDay(int credits);
    static void LogAnimalInteraction(const std::string& animalType, const std::string& interaction);
    // An empty name is dropped without an event.
    static void LogTutorial(const std::string& tutorialName);

    // These four are empty and do not reach LogEvent.
    static void LogCoinsSpentFood() {}
    static void LogCoinsSpentTreats() {}
    static void LogCoinsSpentBuildingUpgrade() {}
    static void LogCoinsSpentBuildingUnlock() {}

    static void LogEvent(std::string_view /*eventName*/, const Parameters& /*parameters*/) {}

private:
    std::string googleAnalyticsId;
};

}  // namespace Nestwell::Platform
