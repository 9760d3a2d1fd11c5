#pragma once

#include "framework/foundation/singleton/component_singleton.hpp"

namespace Nestwell::Platform::Ads {

// Where interstitials would be paced. No network stands behind it, so none is ever shown.
class AdsManager final : public Kavo::Singleton::ComponentSingleton<AdsManager> {
public:
    static void Describe(Engine::Type<AdsManager>& type);

    // The least time between two, in seconds.
    float InterstitialDelay() const { return interstitialDelay; }

    void PreloadInterstitial(bool /*test*/ = false) {}
    // Completes after one frame.
    Engine::Coroutine ShowInterstitial(Engine::Callback<> onComplete, bool useDelayTimer, float waitForSeconds);

private:
    float interstitialDelay = 120;
    std::string iOSBannerAdUnitId;
    std::string googleBannerAdUnitId;
    std::string amazonBannerAdUnitId;
    std::string iOSInterstitialAdUnitId;
    std::string googleInterstitialAdUnitId;
    std::string amazonInterstitialAdUnitId;
};

}  // namespace Nestwell::Platform::Ads
