/*
 * Describes an achievement as an asset whose texts, ids and target are fixed data, while its
 * progress and pending report live in the preference store under keys made from the event name.
 * The database class finds these assets through static functions, so callers need no instance of
 * it.
 */
#pragma once

#include "engine/core/callback.hpp"
#include "framework/foundation/database/object_database.hpp"
#include "framework/platform/social/achievement.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::Achievements {

// Its progress counts an event up to the target value. Achievements of one event share the stored count.
class AchievementSettings final : public Kavo::Database::IdAsset, public Kavo::Platform::Social::IAchievement {
public:
    static void Describe(Engine::Type<AchievementSettings>& type);

    // The asset's name is the id within the game, so renaming the asset changes the id; reports
    // use a separate one.
    const std::string& AchievementsId() const override { return Name(); }
    const std::string& AchievementsReportId() const override { return gameServicesIdFull; }
    const std::string& Title() const override { return title; }
    const std::string& Description() const override { return description; }
    Engine::Handle<Engine::Sprite> Image() const { return image; }
    const std::string& EventName() const { return eventName; }
    float TargetValue() const { return targetValue; }

    bool IsReportPending() const override;
    void SetReportPending(bool value) override;
    float Progress() const override;
    void SetProgress(float value) override;
    // From 0 to 100, not a share from 0 to 1.
    float PercentageCompleted() const;
    void Reset() override;

private:
    // An event named "Feed" gives "Achievements.Progress.Feed". Renaming an event leaves its
    // stored count behind under the old key.
    std::string ProgressKey() const { return "Achievements.Progress." + eventName; }
    // The different prefix keeps the flag from overwriting the count of the same event.
    std::string PendingKey() const { return "Achievements.ReportPending." + eventName; }

    std::string gameCenterId;
    std::string gameCircleId;
    std::string gameServicesId;
    std::string gameServicesIdFull;
    std::string debugGameServicesId;
    Engine::Handle<Engine::Sprite> image;
    std::string title;
    std::string description;
    std::string eventName;
    // While this is zero, SetProgress stores 0 and the percentage stays 0.
    float targetValue = 0;
};

class AchievementDatabase final : public Kavo::Database::AbstractGenericObjectDatabase<AchievementSettings> {
public:
    using AchievementDelegate = Engine::Callback<void(AchievementSettings&)>;

    // With the empty entries. There are none at all when the game has no such database.
    static std::vector<Asset> GetAchievements();
    // Skips the empty entries that GetAchievements leaves in. The callback gets each asset itself,
    // not a copy, so it may set progress or reset it.
    static void ForEachAchievement(const AchievementDelegate& callback);
};

}  // namespace Nestwell::Achievements
