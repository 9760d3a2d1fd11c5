/*
 * Supplies the achievement assets in the form the base class asks for, and records how each
 * sign-in ended.
 */
#include "game/services/achievements_manager.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "game/services/achievement_settings.hpp"

namespace Nestwell::Achievements {

std::vector<AchievementsManager::Achievement> AchievementsManager::Achievements() const {
    const auto assets = AchievementDatabase::GetAchievements();
    // Converts the handles one by one, in the same order and with the empty entries.
    return {assets.begin(), assets.end()};
}

void AchievementsManager::OnAwake() {
    // The last argument is bound to the handler, so one method serves both outcomes.
    OnAuthenticationFailed().Add(this, &AchievementsManager::AuthenticationComplete, false);
    OnAuthenticated().Add(this, &AchievementsManager::AuthenticationComplete, true);
}

void AchievementsManager::AuthenticationComplete(bool authenticated) {
    // The latest outcome wins: a failure clears the flag, a later success sets it again.
    Kavo::Platform::PreferenceStoreManager::SetBool("GooglePlay.LogInAutomatically", authenticated);
    Engine::Log::Info(fmt::format("GPG authentication: {}", authenticated ? "success" : "failed"));
}

}  // namespace Nestwell::Achievements
