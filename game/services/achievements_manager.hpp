#pragma once

#include <string_view>

#include "framework/platform/social/abstract_achievements_manager.hpp"

namespace Nestwell::Achievements {

class AchievementSettings;

// Where the game reports what the player has done. The game awards no achievements, so the reports have no effect.
// A scene need not have one.
class AchievementsManager final : public Kavo::Platform::Social::AbstractAchievementsManager<AchievementsManager> {
public:
    static void TrackAchievement(std::string_view /*eventName*/, float /*progress*/, bool /*notify*/) {}
    static void CheckAchievement(const AchievementSettings& /*achievement*/, bool /*notify*/) {}

    std::vector<Achievement> Achievements() const override;

private:
    void OnAwake() override;
    // Nobody is signed in at the start, whatever `loginOnAwake` says.
    void OnStart() override {}
    void AuthenticationComplete(bool authenticated);
};

}  // namespace Nestwell::Achievements
