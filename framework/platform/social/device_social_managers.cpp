/*
 * Starts three social services along one path. Each Initialize first gives the achievements
 * manager and the settings to Attach, then does what its own service needs, and last moves the
 * callback into AuthenticateUnlessSignedIn. Nothing may use onSuccess after that move.
 */
#include "framework/platform/social/device_social_managers.hpp"

#include "engine/core/log.hpp"
#include "engine/host/plugin.hpp"
#include "framework/platform/plugin_names.hpp"

namespace Kavo::Platform::Social {

void GPGSSocialPlatformManager::Initialize(Engine::Handle<IAchievementsManager> achievementsManager,
                                           const SocialSettings* settings, SuccessCallback onSuccess) {
    Attach(achievementsManager, settings);
    Engine::Log::Info("GPGS: initialize");
    // Has to come before the sign-in, which would otherwise go to the service that the plug-in is
    // about to replace.
    Engine::Plugin::Find(PluginNames::GameServices).Call("Activate");
    AuthenticateUnlessSignedIn(std::move(onSuccess));
}

void GameCenterAchievements::Initialize(Engine::Handle<IAchievementsManager> achievementsManager,
                                        const SocialSettings* settings, SuccessCallback onSuccess) {
    Attach(achievementsManager, settings);
    EnableDefaultAchievementsBanner(ShowDefaultAchievementPopup());
    AuthenticateUnlessSignedIn(std::move(onSuccess));
}

void GameServicesManager::Initialize(Engine::Handle<IAchievementsManager> achievementsManager,
                                     const SocialSettings* settings, SuccessCallback onSuccess) {
    Attach(achievementsManager, settings);
    // Keeps a copy of the settings, or nothing when they are null. The cast is to a reference, so
    // settings of another type throw here, after Attach but before any sign-in.
    currentSettings = settings ? std::optional(dynamic_cast<const GameServicesSettings&>(*settings)) : std::nullopt;
    AuthenticateUnlessSignedIn(std::move(onSuccess));
}

void GameServicesManager::ReportScore(std::int64_t /*score*/, const std::string& leaderboardID,
                                      SuccessCallback onSuccess) {
    if (!IsUserAuthenticated()) return onSuccess(false);
    pendingScoreReports[leaderboardID] = std::move(onSuccess);
}

}  // namespace Kavo::Platform::Social
