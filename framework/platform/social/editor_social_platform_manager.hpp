/*
 * An in-memory social service: the manager holds the sign-in state and the loaded achievements,
 * and the achievements are plain values that accept any report. StoredKey ties it to the
 * preference store and is shared with the code that deletes the entry.
 */
#pragma once

#include "framework/platform/social/abstract_social_platform_manager.hpp"

namespace Kavo::Platform::Social {

// Dated with the day on which the object is built; a later report does not change that date.
class EditorAchievement final : public Engine::PlatformAchievement {
public:
    EditorAchievement(std::string reportId, double percentage) : PlatformAchievement(std::move(reportId), percentage) {
        lastReportedDate = Engine::DateTime::Now().Date();
    }

    // Only answers with success. The percentage is changed by the manager's
    // ReportAchievementProgress.
    void ReportProgress(SuccessCallback callback) override { callback(true); }
};

// Signs in at once and keeps progress in memory.
class EditorSocialPlatformManager final : public AbstractSocialPlatformManager {
public:
    // Where the percentage that an achievement starts with is read from.
    static std::string StoredKey(const IAchievement& achievement) {
        // The id "first_win" gives "Achievementfirst_win". SerializedAchievement::Reset calls this
        // too, so reading and deleting stay on the same key.
        return "Achievement" + achievement.AchievementsId();
    }

    bool IsUserAuthenticated() const override { return AuthenticationState() == State::Authenticated; }

    void Initialize(Engine::Handle<IAchievementsManager> achievementsManager, const SocialSettings* settings,
                    SuccessCallback onSuccess) override;
    void ReportAchievementProgress(const std::string& reportId, float progressCompleted, bool notify,
                                   ReportCallback onReported) override;
    void ReportScore(std::int64_t, const std::string&, SuccessCallback) override {}
    void ResetAchievements() override;

private:
    void LoadAchievements() override;
};

}  // namespace Kavo::Platform::Social
