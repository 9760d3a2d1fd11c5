#pragma once

#include "framework/platform/settings/runtime_player_settings.hpp"
#include "framework/platform/tracking/google_analytics.hpp"

namespace Nestwell::Platform {

class GameAnalyticsClient final : public Kavo::Platform::Tracking::AnalyticsClient {
    std::string OwnPropertyId() const override {
        return Kavo::Platform::RuntimePlayerSettings::GetString("analyticsAccountId");
    }

    std::string TransactionAffiliation() const override { return "Google Play"; }
};

// Web analytics for the game's own property, which is the build setting "analyticsAccountId".
class GoogleAnalytics final : public Kavo::Platform::Tracking::StaticAnalytics<GameAnalyticsClient> {
public:
    static void SessionStart() { Shared().LogSessionStart(); }
    static void SessionEnd() { Shared().LogSessionEnd(); }
};

}  // namespace Nestwell::Platform
