#pragma once

#include <map>

#include "framework/foundation/general/kavo_tools.hpp"
#include "framework/platform/social/abstract_social_platform_manager.hpp"

namespace Kavo::Platform::Social {

// Lets the game-services plug-in, when there is one, take over the engine's social service.
class GPGSSocialPlatformManager final : public AbstractSocialPlatformManager {
public:
    void Initialize(Engine::Handle<IAchievementsManager> achievementsManager, const SocialSettings* settings,
                    SuccessCallback onSuccess) override;
};

class GameCenterAchievements final : public AbstractSocialPlatformManager {
public:
    explicit GameCenterAchievements(float iOSVersion = General::KavoTools::iOSVersion()) : iOSVersion(iOSVersion) {}

    bool HasDefaultAchievementsBanner() const override { return iOSVersion >= 5; }

    void Initialize(Engine::Handle<IAchievementsManager> achievementsManager, const SocialSettings* settings,
                    SuccessCallback onSuccess) override;
    void LoadFriends(const SuccessCallback& callback) { callback(false); }

private:
    float iOSVersion;
};

// Signs in, but sends no report and shows no screen.
class GameServicesManager final : public AbstractSocialPlatformManager {
public:
    bool HasDefaultAchievementsBanner() const override { return true; }

    // Throws std::bad_cast for settings of another service.
    void Initialize(Engine::Handle<IAchievementsManager> achievementsManager, const SocialSettings* settings,
                    SuccessCallback onSuccess) override;
    void ReportAchievementProgress(const std::string&, float, bool, ReportCallback) override {}
    // Answers false while signed out, and otherwise never.
    void ReportScore(std::int64_t score, const std::string& leaderboardID, SuccessCallback onSuccess) override;
    void ShowDefaultAchievementUI() override {}
    void ShowDefaultLeaderboardUI() override {}

private:
    std::optional<GameServicesSettings> currentSettings;
    std::map<std::string, SuccessCallback> pendingScoreReports;
};

}  // namespace Kavo::Platform::Social
