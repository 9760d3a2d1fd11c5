/*
 * Adds the service components, together with the settings and database types that go with them, to
 * the engine's type registry in a single call.
 */
#include "game/services/module.hpp"

#include "engine/core/type_registry.hpp"
#include "game/services/achievement_settings.hpp"
#include "game/services/achievements_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/language_detection.hpp"
#include "game/services/push_notifications.hpp"
#include "game/services/quality_detection.hpp"
#include "game/services/supersonic_manager.hpp"
#include "game/services/tracking.hpp"

namespace Nestwell {

// The using directives stay inside the function, so the short names from the two namespaces do not
// spill into Nestwell.
void RegisterServices(Engine::TypeRegistry& types) {
    using namespace Achievements;
    using namespace Platform::PushNotifications;
    types.Add<Platform::QualityDetection, Platform::Localization::LanguageDetection, Platform::Tracking>();
    types.Add<Platform::Ads::AdsManager, Platform::Ads::SupersonicManager>();
    types.Add<AchievementsManager, AchievementSettings, AchievementDatabase>();
    types.Add<PushNotificationManager, PushNotificationSettings, PushNotificationDatabase>();
}

}  // namespace Nestwell
