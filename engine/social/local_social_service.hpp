#pragma once

#include <map>
#include <optional>

#include "engine/social/social_service.hpp"

namespace Engine {

// Keeps the best progress and the best scores in memory. Like a real service it answers in a later frame, and
// refuses a user who is not signed in. Its two screens are lists in the log.
class LocalSocialService : public ISocialService, public Tracked {
public:
    LocalSocialService();

    bool IsAuthenticated() const override { return isAuthenticated; }
    void Authenticate(Callback<void(bool)> onAnswer) override;
    void LoadAchievements(Callback<void(PlatformAchievements)> onAnswer) override;
    void ReportProgress(const std::string& id, double percentCompleted, Callback<void(bool)> onAnswer) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Callback<void(bool)> onAnswer) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

private:
    void Answer();

    std::map<std::string, PlatformAchievement> achievements;
    std::map<std::string, std::int64_t> bestScores;
    std::vector<Callback<>> answers;
    bool isAuthenticated = false;
};

}  // namespace Engine
