#pragma once

#include "engine/core/application.hpp"
#include "framework/platform/tracking/analytics_client.hpp"

namespace Kavo::Platform::Tracking {

// The static face of the application's one Client.
template <class Client>
class StaticAnalytics {
public:
    // The value is sent only with a label.
    static void LogEvent(const std::string& category, const std::string& action, const std::string& label, int value) {
        Shared().LogEvent(category, action, label, value);
    }

    // Two hits: the transaction, then its item.
    static void LogItemHit(const std::string& name, const std::string& sku, float price,
                           const std::string& transactionId, const std::string& currencyCode) {
        Shared().LogItemHit(name, sku, price, transactionId, currencyCode);
    }

    static void LogException(const std::string& exception, bool fatal) { Shared().LogException(exception, fatal); }

    static void LogTiming(const std::string& category, const std::string& name, int timing, const std::string& label) {
        Shared().LogTiming(category, name, timing, label);
    }

    // Every later hit names this screen too.
    static void LogScreenView(const std::string& screenName) { Shared().LogScreenView(screenName); }

protected:
    static Client& Shared() { return Engine::Service<Client>(); }
};

class SessionAnalyticsClient final : public AnalyticsClient {
public:
    std::string googlyAnalyticsId;

private:
    std::string OwnPropertyId() const override { return googlyAnalyticsId; }
    std::string TransactionAffiliation() const override { return BuildAffiliation(); }
};

// Web analytics for the property that the session is started with.
class GoogleAnalytics final : public StaticAnalytics<SessionAnalyticsClient> {
public:
    static bool IsSessionStarted() { return !Shared().googlyAnalyticsId.empty(); }

    static void SessionStart(std::string accountId) {
        Shared().googlyAnalyticsId = std::move(accountId);
        Shared().LogSessionStart();
    }

    // The end is sent before the property is forgotten, since a hit without one reaches nobody.
    static void SessionEnd() {
        Shared().LogSessionEnd();
        Shared().googlyAnalyticsId.clear();
    }
};

}  // namespace Kavo::Platform::Tracking
