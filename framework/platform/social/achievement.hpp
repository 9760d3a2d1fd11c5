#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"

namespace Kavo::Platform::Social {

// An achievement as the game knows it.
class IAchievement {
public:
    virtual ~IAchievement() = default;

    virtual const std::string& AchievementsId() const = 0;
    // The id under which the platform knows it.
    virtual const std::string& AchievementsReportId() const = 0;
    // A report has failed and is still owed.
    virtual bool IsReportPending() const = 0;
    virtual void SetReportPending(bool value) = 0;
    virtual float Progress() const = 0;
    virtual void SetProgress(float value) = 0;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Description() const = 0;
    virtual void Reset() = 0;
};

class IAchievementsManager {
public:
    using Achievement = Engine::Handle<IAchievement>;
    using Predicate = std::function<bool(const IAchievement&)>;

    virtual ~IAchievementsManager() = default;

    // Entries may be empty.
    virtual std::vector<Achievement> Achievements() const = 0;
    virtual bool HasUnlockedAchievement(const std::string& achievementId) const = 0;
    virtual Achievement GetAchievement(const Predicate& predicate) const = 0;
    virtual void ReportAchievement(const std::string& id, float percentCompleted, bool displayNotification) = 0;
};

}  // namespace Kavo::Platform::Social
