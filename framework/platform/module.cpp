/*
 * Adds this module's component types to the application's type registry. RegisterPlatform is the
 * single entry point, and it passes the registry to a local helper for the cross-promotion types.
 * A new component needs its header included here and a place in one of the lists.
 */
#include "framework/platform/module.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/platform/cross_promotion/cross_promo.hpp"
#include "framework/platform/cross_promotion/cross_promo_banner.hpp"
#include "framework/platform/cross_promotion/cross_promo_control.hpp"
#include "framework/platform/cross_promotion/cross_promo_example.hpp"
#include "framework/platform/cross_promotion/cross_promo_popup.hpp"
#include "framework/platform/cross_promotion/cross_promo_ui.hpp"
#include "framework/platform/detect_application_quit.hpp"
#include "framework/platform/detect_network_reachability.hpp"
#include "framework/platform/native/fix_kindle_fire_orientation.hpp"
#include "framework/platform/screenshot_creator.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"
#include "framework/platform/settings/runtime_quality_settings.hpp"
#include "framework/platform/social/serialized_achievement.hpp"
#include "framework/platform/tracking/flurry_tracking.hpp"

namespace Kavo {
namespace {

void AddCrossPromotion(Engine::TypeRegistry& types) {
    // The first CrossPromo in each name is the namespace; the second, in the first entry, is the
    // class of the same name inside it.
    types.Add<CrossPromo::CrossPromo, CrossPromo::CrossPromoUI, CrossPromo::CrossPromoPopup>();
    types.Add<CrossPromo::CrossPromoBanner, CrossPromo::CrossPromoControl, CrossPromo::CrossPromoExample>();
}

}  // namespace

void RegisterPlatform(Engine::Application& application) {
    // ScreenshotCreator lives in the General namespace, although its header lies in this module's
    // folder.
    application.Types()
        .Add<Platform::RuntimePlayerSettings, Platform::RuntimeQualitySettings, General::ScreenshotCreator>();
    AddCrossPromotion(application.Types());
    application.Types().Add<Platform::DetectApplicationQuit, Platform::DetectNetworkReachability>();
    application.Types().Add<Platform::FixKindleFireOrientation, Platform::Tracking::FlurryTracking>();
    application.Types().Add<Platform::Social::SerializedAchievement>();
}

}  // namespace Kavo
