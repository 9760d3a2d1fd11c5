/*
 * Registers the ad unit ids and the pacing delay as fields, and answers a request for an
 * interstitial with nothing but a completion call. The delay and wait arguments are ignored.
 */
#include "game/services/ads_manager.hpp"

namespace Nestwell::Platform::Ads {

void AdsManager::Describe(Engine::Type<AdsManager>& type) {
    type.Base<CachedComponent>()
        .Field("interstitialDelay", &AdsManager::interstitialDelay)
        .Field("iOSBannerAdUnitId", &AdsManager::iOSBannerAdUnitId)
        .Field("googleBannerAdUnitId", &AdsManager::googleBannerAdUnitId)
        .Field("amazonBannerAdUnitId", &AdsManager::amazonBannerAdUnitId)
        .Field("iOSInterstitialAdUnitId", &AdsManager::iOSInterstitialAdUnitId)
        .Field("googleInterstitialAdUnitId", &AdsManager::googleInterstitialAdUnitId)
        .Field("amazonInterstitialAdUnitId", &AdsManager::amazonInterstitialAdUnitId);
}

Engine::Coroutine AdsManager::ShowInterstitial(Engine::Callback<> onComplete, bool /*useDelayTimer*/,
                                               float /*waitForSeconds*/) {
    // Puts a frame between the coroutine's first step and the callback, so onComplete does not run
    // in that same step.
    co_yield Engine::NextFrame();
    onComplete();
}

}  // namespace Nestwell::Platform::Ads
