/*
 * Registers the network's keys and flags, and waits a limited time for an interstitial, looking
 * once a frame.
 */
#include "game/services/supersonic_manager.hpp"

#include "engine/core/time.hpp"

namespace Nestwell::Platform::Ads {

void SupersonicManager::Describe(Engine::Type<SupersonicManager>& type) {
    type.Base<CachedComponent>()
        .Field("appKeyGoogle", &SupersonicManager::appKeyGoogle)
        .Field("appKeyAmazon", &SupersonicManager::appKeyAmazon)
        .Field("appKeyIOS", &SupersonicManager::appKeyIOS)
        .Field("useRewardedVideos", &SupersonicManager::useRewardedVideos)
        .Field("useInterstitials", &SupersonicManager::useInterstitials)
        .Field("useOfferwall", &SupersonicManager::useOfferwall)
        .Field("debugVideoAvailable", &SupersonicManager::debugVideoAvailable)
        .Field("debugOfferwallAvailable", &SupersonicManager::debugOfferwallAvailable)
        .Field("debugInterstitialAvailable", &SupersonicManager::debugInterstitialAvailable);
}

Engine::Coroutine SupersonicManager::PreloadAndShowInterstitial(std::string placement, Completion onComplete,
                                                                float waitForSeconds) {
    float timer = 0;
    // A wait of zero or less skips the loop and reports false without looking at all.
    while (timer < waitForSeconds) {
        // ShowInterstitial calls onComplete itself, so leaving here keeps it to one call.
        if (InterstitialAvailable()) co_return ShowInterstitial(placement, onComplete);
        // With frames of 0.5 s and a wait of 1 s it looks at 0 and at 0.5, then gives up.
        timer += Engine::Time::DeltaTime();
        co_yield Engine::NextFrame();
    }
    onComplete(false);
}

}  // namespace Nestwell::Platform::Ads
