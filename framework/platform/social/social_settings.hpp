/*
 * Settings for the social services, with a common base so that any manager can be given them
 * through one pointer type.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/type.hpp"

namespace Kavo::Platform::Social {

struct SocialSettings {
    static void Describe(Engine::Type<SocialSettings>& type);

    // Also makes the type polymorphic, which the dynamic_cast in GameServicesManager::Initialize
    // depends on.
    virtual ~SocialSettings() = default;

    bool showDefaultAchievementsPopup = false;
};

struct GameCenterSettings final : SocialSettings {
    static void Describe(Engine::Type<GameCenterSettings>& type);

    std::vector<float> ShowReplacementAchievementBannerForIosVersions;
};

struct GameCircleSettings final : SocialSettings {
    static void Describe(Engine::Type<GameCircleSettings>& type);

    bool useAchievements = true;
    bool useLeaderboards = false;
    bool useWhispersync = false;
};

enum class ToastPlacement { Top, Bottom, Center };

// GameServicesManager copies these in Initialize, so later changes to the original do not reach
// it.
struct GameServicesSettings final : SocialSettings {
    static void Describe(Engine::Type<GameServicesSettings>& type);

    ToastPlacement toastPlacement = ToastPlacement::Top;
    int toastOffset = 50;
};

}  // namespace Kavo::Platform::Social
