/*
 * Tells the type system which fields each kind of settings has and under what names. The three
 * derived kinds name SocialSettings as their base, so the popup choice is described just once. A
 * field added to a struct needs an entry here too before the type system knows of it.
 */
#include "framework/platform/social/social_settings.hpp"

namespace Kavo::Platform::Social {

void SocialSettings::Describe(Engine::Type<SocialSettings>& type) {
    type.Field("showDefaultAchievementsPopup", &SocialSettings::showDefaultAchievementsPopup);
}

void GameCenterSettings::Describe(Engine::Type<GameCenterSettings>& type) {
    type.Base<SocialSettings>().Field("ShowReplacementAchievementBannerForIosVersions",
                                      &GameCenterSettings::ShowReplacementAchievementBannerForIosVersions);
}

void GameCircleSettings::Describe(Engine::Type<GameCircleSettings>& type) {
    type.Base<SocialSettings>()
        .Field("useAchievements", &GameCircleSettings::useAchievements)
        .Field("useLeaderboards", &GameCircleSettings::useLeaderboards)
        .Field("useWhispersync", &GameCircleSettings::useWhispersync);
}

void GameServicesSettings::Describe(Engine::Type<GameServicesSettings>& type) {
    type.Base<SocialSettings>()
        .Field("toastPlacement", &GameServicesSettings::toastPlacement)
        .Field("toastOffset", &GameServicesSettings::toastOffset);
}

}  // namespace Kavo::Platform::Social
