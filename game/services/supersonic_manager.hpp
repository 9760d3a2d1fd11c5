#pragma once

#include "framework/foundation/singleton/component_singleton.hpp"

namespace Nestwell::Platform::Ads {

// The face of an advertising network, with none behind it. On a device nothing is available; in the editor the debug
// flags answer in its place.
class SupersonicManager final : public Kavo::Singleton::ComponentSingleton<SupersonicManager> {
public:
    using Completion = Engine::Callback<void(bool wasShown)>;

    static void Describe(Engine::Type<SupersonicManager>& type);

    bool RewardedVideoAvailable() const { return Engine::Application::IsEditor() && debugVideoAvailable; }
    bool OfferwallAvailable() const { return Engine::Application::IsEditor() && debugOfferwallAvailable; }
    bool InterstitialAvailable() const { return Engine::Application::IsEditor() && debugInterstitialAvailable; }
    bool IsPreloadingInterstitial() const { return false; }

    void ShowRewardedVideo(std::string_view /*placementName*/, const Completion& onComplete) {
        onComplete(RewardedVideoAvailable());
    }
    void ShowInterstitial(std::string_view /*placementName*/, const Completion& onComplete) {
        onComplete(InterstitialAvailable());
    }
    // Answers false when none has become available in that much scaled time.
    Engine::Coroutine PreloadAndShowInterstitial(std::string placement, Completion onComplete, float waitForSeconds);

    void InitSupersonic() {}
    void ValidateIntegration() {}
    void ShowOfferwall() {}
    void PreloadInterstitial() {}

    Engine::Multicast<bool> OnRewardedVideoAvailabilityChanged;

private:
    std::string appKeyGoogle;
    std::string appKeyAmazon;
    std::string appKeyIOS;
    bool useRewardedVideos = false;
    bool useInterstitials = false;
    bool useOfferwall = false;
    bool debugVideoAvailable = true;
    bool debugOfferwallAvailable = true;
    bool debugInterstitialAvailable = true;
};

}  // namespace Nestwell::Platform::Ads
