/*
 * Gives concrete social managers a shared base: sign-in, loading, reporting and scores work as
 * they stand, while resets, banners and the challenges view are empty hooks to override. A derived
 * Initialize is expected to call Attach first and can then use AuthenticateUnlessSignedIn. Results
 * reach the outside through the events inherited from ISocialManager and through the callbacks
 * passed in.
 */
#pragma once

#include "framework/platform/social/social_manager.hpp"

namespace Kavo::Platform::Social {

// Works through the engine's social service.
class AbstractSocialPlatformManager : public ISocialManager, public Engine::Tracked {
public:
    // Asks the service each time, so it can differ from AuthenticationState() when the sign-in
    // changes elsewhere.
    bool IsUserAuthenticated() const override { return Engine::SocialService().IsAuthenticated(); }
    bool ShowDefaultAchievementPopup() const override { return showDefaultAchievementPopup; }
    bool HasDefaultAchievementsBanner() const override { return false; }
    // Refers to the member that each load replaces, so a caller that loops over it while a load
    // may finish needs a copy.
    const std::optional<Engine::PlatformAchievements>& Achievements() const override { return achievements; }
    std::shared_ptr<Engine::PlatformAchievement> GetAchievement(const std::string& achievementId) const override;
    bool IsAchievementCompleted(const std::string& achievementId) const override;

    void Authenticate(SuccessCallback onSuccess) override;
    // Does nothing here; an override can pass its outcome to ResetAchievementsHandler, which
    // clears the loaded list on success.
    void ResetAchievements() override {}
    // Reports the loaded percentage plus the amount.
    virtual bool AddAchievementProgress(const std::string& achievementReportId, float percentageToAdd);
    void ReportAchievementProgress(const std::string& reportId, float progressCompleted, bool notify,
                                   ReportCallback onReported) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardID, SuccessCallback onSuccess) override;
    void ShowDefaultAchievementUI() override;
    void ShowDefaultLeaderboardUI() override;
    void ShowDefaultChallengesUI() override {}
    void Dispose() override {}

protected:
    enum class State { Unknown, PendingAuthentication, Authenticated, AuthenticationFailed };

    // The first step of every Initialize.
    void Attach(Engine::Handle<IAchievementsManager> achievementsManager, const SocialSettings* settings);
    void AuthenticateUnlessSignedIn(SuccessCallback onSuccess);
    void ProcessAuthentication(bool success);
    void ResetAchievementsHandler(bool status);

    virtual void LoadAchievements();
    virtual void ProcessLoadedAchievements(Engine::PlatformAchievements loaded);
    virtual void EnableDefaultAchievementsBanner(bool /*enable*/) {}

    Engine::Handle<IAchievementsManager> Manager() const { return manager; }
    State AuthenticationState() const { return authenticationState; }

private:
    // Both must hold: the settings want the popup and the platform has a banner. With the defaults
    // of this class it is false, so notifying is left to the caller.
    bool ShowsOwnBanner() const { return ShowDefaultAchievementPopup() && HasDefaultAchievementsBanner(); }
    void ProcessReport(const std::string& reportId, float progress, bool notify, const ReportCallback& onReported,
                       bool success);

    bool showDefaultAchievementPopup = false;
    // Holds no value until a load has finished, and again after a successful reset.
    std::optional<Engine::PlatformAchievements> achievements;
    Engine::Handle<IAchievementsManager> manager;
    State authenticationState = State::Unknown;
};

}  // namespace Kavo::Platform::Social
