#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/time/date_time.hpp"

namespace Engine {

// An achievement as a social service knows it.
class PlatformAchievement {
public:
    PlatformAchievement(std::string id, double percentCompleted)
        : id(std::move(id)), percentCompleted(percentCompleted) {}
    virtual ~PlatformAchievement() = default;

    bool Completed() const { return percentCompleted >= 100; }
    // Sends `percentCompleted` to the active service.
    virtual void ReportProgress(Callback<void(bool)> callback);

    std::string id;
    double percentCompleted;
    bool hidden = false;
    DateTime lastReportedDate;
};

using PlatformAchievements = std::vector<std::shared_ptr<PlatformAchievement>>;

// Signs the user in and keeps their achievements and scores. Each request is answered once, on the main thread.
class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Callback<void(bool)> onAnswer) = 0;
    virtual void LoadAchievements(Callback<void(PlatformAchievements)> onAnswer) = 0;
    virtual void ReportProgress(const std::string& id, double percentCompleted, Callback<void(bool)> onAnswer) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Callback<void(bool)> onAnswer) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

// The application's service: a LocalSocialService until a plug-in sets its own.
ISocialService& SocialService();
void SetSocialService(std::unique_ptr<ISocialService> service);

}  // namespace Engine
