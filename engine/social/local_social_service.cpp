/*
 * Reports change the maps at once, while every answer waits in one queue that the Input phase
 * empties in order. Signing in takes effect only inside its own queued answer, so a report made
 * before that is refused.
 */
#include "engine/social/local_social_service.hpp"

#include <fmt/format.h>

#include <utility>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace Engine {

LocalSocialService::LocalSocialService() {
    Application::Current().On(Phase::Input).Add(this, &LocalSocialService::Answer);
}

void LocalSocialService::Authenticate(Callback<void(bool)> onAnswer) {
    answers.push_back(Bind(this, [this, onAnswer] {
        // Set before the callback runs, so that a report made from inside it already counts.
        isAuthenticated = true;
        onAnswer(true);
    }));
}

void LocalSocialService::LoadAchievements(Callback<void(PlatformAchievements)> onAnswer) {
    // Copies as of the request: later reports do not alter them, and changes to them do not reach
    // the map.
    PlatformAchievements copies;
    for (const auto& [id, achievement] : achievements)
        copies.push_back(std::make_shared<PlatformAchievement>(achievement));
    answers.push_back([onAnswer, copies] { onAnswer(copies); });
}

void LocalSocialService::ReportProgress(const std::string& id, double percentCompleted, Callback<void(bool)> onAnswer) {
    if (isAuthenticated) {
        PlatformAchievement& achievement = achievements.try_emplace(id, id, 0).first->second;
        // Progress never falls: with 40 stored, a report of 130 gives 100, and a later 60 leaves
        // it there.
        achievement.percentCompleted = std::max(achievement.percentCompleted, std::min(percentCompleted, 100.0));
        achievement.lastReportedDate = DateTime::Now();
    }
    answers.push_back([onAnswer, success = isAuthenticated] { onAnswer(success); });
}

void LocalSocialService::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                     Callback<void(bool)> onAnswer) {
    if (isAuthenticated) {
        // A first score is stored as it is, so even a negative one counts.
        std::int64_t& best = bestScores.try_emplace(leaderboardId, score).first->second;
        best = std::max(best, score);
    }
    answers.push_back([onAnswer, success = isAuthenticated] { onAnswer(success); });
}

void LocalSocialService::ShowAchievementsUI() {
    std::string list = "Achievements:";
    for (const auto& [id, achievement] : achievements)
        list += fmt::format("\n{}: {}%", id, achievement.percentCompleted);
    Log::Info(std::move(list));
}

void LocalSocialService::ShowLeaderboardUI() {
    std::string list = "Leaderboards:";
    for (const auto& [id, score] : bestScores) list += fmt::format("\n{}: {}", id, score);
    Log::Info(std::move(list));
}

void LocalSocialService::Answer() {
    // The queue is emptied before the loop, so a request made by a callback waits for the next run
    // instead of growing the vector being walked.
    for (const Callback<>& answer : std::exchange(answers, {})) Guarded(nullptr, answer);
}

}  // namespace Engine
