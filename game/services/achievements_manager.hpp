#pragma once

#include <string_view>

#include "framework/foundation/singleton/component_singleton.hpp"

namespace Nestwell::Achievements {

// Where the game reports what the player has done. The game awards no achievements, so the reports have no effect.
// A scene need not have one.
class AchievementsManager final : public Kavo::Singleton::ComponentSingleton<AchievementsManager> {
public:
    static void TrackAchievement(std::string_view /*eventName*/, float /*progress*/, bool /*notify*/) {}

    void CheckAllAchievements(bool /*notify*/) {}
};

}  // namespace Nestwell::Achievements
