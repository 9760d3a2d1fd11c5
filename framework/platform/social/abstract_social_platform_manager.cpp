/*
 * Carries sign-in, achievement reports and scores to the engine's social service and turns its
 * answers into events and callbacks. A successful sign-in leads to a load of the achievement list,
 * and each successful report leads to another, so the local list follows the service with a delay.
 * That list decides whether an achievement counts as completed. Whether the user is signed in is
 * asked of the service itself; authenticationState only records how the last attempt went.
 */
#include "framework/platform/social/abstract_social_platform_manager.hpp"

#include "engine/core/log.hpp"

namespace Kavo::Platform::Social {

namespace Log = Engine::Log;

void AbstractSocialPlatformManager::Attach(Engine::Handle<IAchievementsManager> achievementsManager,
                                           const SocialSettings* settings) {
    manager = achievementsManager;
    // Without settings the default popup counts as wanted.
    showDefaultAchievementPopup = !settings || settings->showDefaultAchievementsPopup;
}

void AbstractSocialPlatformManager::AuthenticateUnlessSignedIn(SuccessCallback onSuccess) {
    if (!IsUserAuthenticated()) return Authenticate(std::move(onSuccess));
    // The service can be signed in before this object has ever asked it, so the state is brought
    // up to date here.
    authenticationState = State::Authenticated;
}

void AbstractSocialPlatformManager::Authenticate(SuccessCallback onSuccess) {
    authenticationState = State::PendingAuthentication;
    Engine::SocialService().Authenticate(Engine::Bind(this, [this, onSuccess](bool success) {
        // The caller's callback runs first, while the state is still PendingAuthentication and
        // before the list is requested. Code in it must not count on a freshly loaded list.
        onSuccess(success);
        ProcessAuthentication(success);
    }));
}

void AbstractSocialPlatformManager::ProcessAuthentication(bool success) {
    if (success) {
        Log::Info("Social: Authenticated, checking achievements");
        authenticationState = State::Authenticated;
        // Listeners hear of the sign-in before the list is requested; OnAchievementsLoaded tells
        // them when the list is there.
        OnAuthenticated();
        LoadAchievements();
    } else {
        Log::Info("Social: Failed to authenticate");
        authenticationState = State::AuthenticationFailed;
        OnAuthenticationFailed();
    }
}

void AbstractSocialPlatformManager::LoadAchievements() {
    Engine::SocialService().LoadAchievements(
        Engine::Bind(this, &AbstractSocialPlatformManager::ProcessLoadedAchievements));
}

void AbstractSocialPlatformManager::ProcessLoadedAchievements(Engine::PlatformAchievements loaded) {
    Log::Info(loaded.empty() ? "Social: no achievements found"
                             : fmt::format("Social: Got {} achievements", loaded.size()));
    // The new list replaces the old one whole, and before the event, because listeners read it
    // through Achievements(). An empty answer is stored too, which keeps "none found" apart from
    // "not loaded yet".
    achievements = std::move(loaded);
    OnAchievementsLoaded();
}

// Null means either that no list is loaded or that the id is not in it.
std::shared_ptr<Engine::PlatformAchievement> AbstractSocialPlatformManager::GetAchievement(
    const std::string& achievementId) const {
    if (!achievements) return nullptr;
    const auto found = std::ranges::find(*achievements, achievementId, &Engine::PlatformAchievement::id);
    return found != achievements->end() ? *found : nullptr;
}

bool AbstractSocialPlatformManager::IsAchievementCompleted(const std::string& achievementId) const {
    const auto achievement = GetAchievement(achievementId);
    return achievement && achievement->Completed();
}

bool AbstractSocialPlatformManager::AddAchievementProgress(const std::string& achievementReportId,
                                                           float percentageToAdd) {
    const auto achievement = GetAchievement(achievementReportId);
    // With 40 loaded, adding 20 reports 60; with no entry for the id it reports 20. The returned
    // true says nothing about whether the report succeeds.
    const float reached = achievement ? static_cast<float>(achievement->percentCompleted) : 0;
    ReportAchievementProgress(achievementReportId, reached + percentageToAdd, false, {});
    return true;
}

void AbstractSocialPlatformManager::ReportAchievementProgress(const std::string& reportId, float progressCompleted,
                                                              bool notify, ReportCallback onReported) {
    Log::Info("ReportAchievementProgress_Internal Called: " + reportId);
    if (!IsUserAuthenticated()) {
        Log::Warning("Social: User is not authenticated");
        // Answered at once as a failure, which lets the achievements manager mark the report as
        // pending.
        return onReported(false, reportId, progressCompleted, false);
    }
    Log::Info("ReportAchievementProgress_Internal User is authenticated: " + reportId);
    // Judged by the loaded list, so before the first load no report is held back here.
    if (IsAchievementCompleted(reportId)) return;

    Log::Info("ReportAchievementProgress_Internal Achievement is not completed, reporting progress: " + reportId);
    // Set anew for each report, and before it is sent, so that the choice made for an earlier
    // report does not carry over.
    EnableDefaultAchievementsBanner(notify && ShowsOwnBanner());
    // The service's success flag arrives as the last argument of ProcessReport, after the bound
    // ones.
    Engine::SocialService().ReportProgress(reportId, progressCompleted,
                                           Engine::Bind(this, &AbstractSocialPlatformManager::ProcessReport, reportId,
                                                        progressCompleted, notify, std::move(onReported)));
}

void AbstractSocialPlatformManager::ProcessReport(const std::string& reportId, float progress, bool notify,
                                                  const ReportCallback& onReported, bool success) {
    Log::Info("ReportAchievementProgress_Internal Achievement progress reported: " + reportId);
    if (success) {
        // Raised before the reload is requested, so a listener that calls GetAchievement still
        // finds the earlier percentages.
        OnAchievementReported(reportId);
        LoadAchievements();
        Log::Info("Social: Successfully reported progress for: " + reportId);
    } else {
        Log::Warning(fmt::format("Social: Reporting progress for: {} failed!", reportId));
    }
    // The caller is asked to notify only when the platform's banner has not been used, so the
    // player does not see two notices for one report.
    onReported(success, reportId, progress, notify && !ShowsOwnBanner());
}

void AbstractSocialPlatformManager::ReportScore(std::int64_t score, const std::string& leaderboardID,
                                                SuccessCallback onSuccess) {
    if (!IsUserAuthenticated()) return;
    // The callback uses no member of this object, so it is not bound to it as the others are.
    Engine::SocialService().ReportScore(score, leaderboardID, [onSuccess](bool success) {
        onSuccess(success);
        Log::Info(success ? "Reported score successfully" : "Failed to report score");
    });
}

void AbstractSocialPlatformManager::ResetAchievementsHandler(bool status) {
    if (!status) return Log::Warning("Social: Achievements reset failure!");
    // Back to "not loaded": until the next load no achievement counts as completed, so reports for
    // them go out again. After a failed reset the old list stays.
    achievements.reset();
    Log::Info("Social: Achievements successfully reseted!");
}

void AbstractSocialPlatformManager::ShowDefaultAchievementUI() {
    if (IsUserAuthenticated()) Engine::SocialService().ShowAchievementsUI();
}

void AbstractSocialPlatformManager::ShowDefaultLeaderboardUI() {
    if (IsUserAuthenticated()) Engine::SocialService().ShowLeaderboardUI();
}

}  // namespace Kavo::Platform::Social
