#pragma once

#include "framework/foundation/singleton/component_singleton.hpp"
#include "framework/platform/social/leaderboard.hpp"
#include "framework/platform/social/serialized_achievement.hpp"
#include "framework/platform/social/social_manager.hpp"

namespace Kavo::Platform::Social {

// Keeps the achievements' progress in step with a social manager, and announces every result with an
// AchievementEvent. What comes back from the platform can raise the stored progress, but never lowers it.
// Until Initialize there is no social manager: progress is only stored, and scores are dropped.
class AchievementsManagerBase : public Singleton::AbstractComponentSingleton, public IAchievementsManager {
public:
    static void Describe(Engine::Type<AchievementsManagerBase>& type);

    bool HasBeenInitialized() const { return socialManagerInstance != nullptr; }
    ISocialManager* SocialManager() const { return socialManagerInstance.get(); }
    bool IsAuthenticated() const { return socialManagerInstance && socialManagerInstance->IsUserAuthenticated(); }
    bool LoginOnAwake() const { return loginOnAwake; }
    std::vector<std::string> Leaderboards() const;

    std::vector<Achievement> Achievements() const override { return {achievements.begin(), achievements.end()}; }
    Achievement GetAchievement(const Predicate& predicate) const override;
    bool HasUnlockedAchievement(const std::string& achievementId) const override;
    virtual std::string GetAchievementsIdForReport(const IAchievement& achievement) const {
        return achievement.AchievementsReportId();
    }

    // A later call only signs in again.
    virtual void Initialize(SuccessCallback onSuccess = {});
    // Answers false when the user is signed in already.
    void Authenticate(SuccessCallback onSuccess = {});

    // Below 100 a device's service is sent the increase only.
    void ReportAchievement(const std::string& id, float percentCompleted, bool displayNotification) override;
    // Sends the stored total of each locked achievement whose last report failed.
    void CheckPendingAchievements();
    virtual void CheckAllAchievements(bool /*notify*/) {}
    virtual void ResetAchievements();
    void ReportScore(std::int64_t score, const std::string& leaderboardID, SuccessCallback onSuccess = {});

    // With `authenticate`, a user who is signed out is signed in first.
    void ShowDefaultAchievementsOverlay(bool authenticate) {
        ShowOverlay(&ISocialManager::ShowDefaultAchievementUI, authenticate);
    }
    void ShowDefaultLeaderboardsOverlay(bool authenticate) {
        ShowOverlay(&ISocialManager::ShowDefaultLeaderboardUI, authenticate);
    }
    void ShowDefaultChallengesOverlay(bool authenticate) {
        ShowOverlay(&ISocialManager::ShowDefaultChallengesUI, authenticate);
    }

protected:
    void OnInitialized() override;
    void OnStart() override;
    // After each successful report.
    virtual void OnAchievementReported(const std::string& /*id*/, float /*percentCompleted*/, bool /*displayed*/) {}

private:
    virtual void HandleAuthenticated() = 0;
    virtual void HandleAuthentcationFailed() = 0;
    void HandleAchievementsLoaded();
    void HandleAchievementReported(const std::string& reportId);

    void CreateSocialManager();
    Achievement FindById(const std::string& id) const;
    Achievement TakeProgress(const Engine::PlatformAchievement& fromPlatform);
    void SendReport(Achievement achievement, float value, bool displayNotification);
    void ShowOverlay(void (ISocialManager::*show)(), bool authenticate);

    std::vector<Engine::Handle<SerializedAchievement>> achievements;
    bool loginOnAwake = true;
    GameCenterSettings gameCenterSettings;
    GameCircleSettings gameCircleSettings;
    GameServicesSettings gameServicesSettings;
    std::vector<Leaderboard> leaderBoards;

    std::unique_ptr<ISocialManager> socialManagerInstance;
    std::unique_ptr<SocialSettings> currentSettings = std::make_unique<SocialSettings>();
};

// A game derives its own manager from this, with itself as T.
template <class T>
class AbstractAchievementsManager : public Singleton::ComponentSingleton<T, AchievementsManagerBase> {
public:
    static Engine::Multicast<>& OnAuthenticated() { return Engine::Service<SignInEvents>().onAuthenticated; }
    static Engine::Multicast<>& OnAuthenticationFailed() { return Engine::Service<SignInEvents>().onFailed; }

private:
    struct SignInEvents {
        Engine::Multicast<> onAuthenticated;
        Engine::Multicast<> onFailed;
    };

    void HandleAuthenticated() final { OnAuthenticated()(); }
    void HandleAuthentcationFailed() final { OnAuthenticationFailed()(); }
};

}  // namespace Kavo::Platform::Social
