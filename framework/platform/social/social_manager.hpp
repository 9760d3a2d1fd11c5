#pragma once

#include <optional>

#include "engine/core/multicast.hpp"
#include "engine/social/social_service.hpp"
#include "framework/platform/social/achievement.hpp"
#include "framework/platform/social/social_settings.hpp"

namespace Kavo::Platform::Social {

using SuccessCallback = Engine::Callback<void(bool success)>;
// `notify` tells the caller to show a notice of its own.
using ReportCallback = Engine::Callback<void(bool success, const std::string& reportId, float progress, bool notify)>;

// A social service as the achievements manager sees it. Subscribe first, then Initialize, and Dispose last.
// Achievements go by their report ids here.
class ISocialManager {
public:
    virtual ~ISocialManager() = default;

    virtual bool IsUserAuthenticated() const = 0;
    virtual bool ShowDefaultAchievementPopup() const = 0;
    virtual bool HasDefaultAchievementsBanner() const = 0;
    // None until the first load.
    virtual const std::optional<Engine::PlatformAchievements>& Achievements() const = 0;
    virtual std::shared_ptr<Engine::PlatformAchievement> GetAchievement(const std::string& achievementId) const = 0;
    virtual bool IsAchievementCompleted(const std::string& achievementId) const = 0;

    // The settings may be null. Nothing calls back for a user who was signed in before.
    virtual void Initialize(Engine::Handle<IAchievementsManager> manager, const SocialSettings* settings,
                            SuccessCallback onSuccess) = 0;
    virtual void Authenticate(SuccessCallback onSuccess) = 0;
    virtual void ResetAchievements() = 0;
    // Nothing calls back for an achievement that is completed already.
    virtual void ReportAchievementProgress(const std::string& achievementId, float progressCompleted, bool notify,
                                           ReportCallback onReported) = 0;
    // Nothing calls back while the user is signed out.
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardID, SuccessCallback onSuccess) = 0;
    virtual void ShowDefaultAchievementUI() = 0;
    virtual void ShowDefaultLeaderboardUI() = 0;
    virtual void ShowDefaultChallengesUI() = 0;
    virtual void Dispose() = 0;

    Engine::Multicast<> OnAuthenticated;
    Engine::Multicast<> OnAuthenticationFailed;
    Engine::Multicast<> OnAchievementsLoaded;
    Engine::Multicast<const std::string&> OnAchievementReported;
};

}  // namespace Kavo::Platform::Social
