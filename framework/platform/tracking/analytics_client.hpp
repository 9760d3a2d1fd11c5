#pragma once

#include <string>

#include "engine/net/http.hpp"

namespace Kavo::Platform::Tracking {

// Sends usage hits in version 1 of the Measurement Protocol, each at once and only once, to the host in the build
// setting "analyticsHost". While that is empty nothing is sent.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    void LogEvent(const std::string& category, const std::string& action, const std::string& label, int value) const;
    void LogItemHit(const std::string& name, const std::string& sku, float price, const std::string& transactionId,
                    const std::string& currencyCode) const;
    void LogException(const std::string& exception, bool fatal) const;
    void LogTiming(const std::string& category, const std::string& name, int timing, const std::string& label) const;
    void LogScreenView(const std::string& screenName);
    void LogSessionStart() const { LogSessionControl("start"); }
    void LogSessionEnd() const { LogSessionControl("end"); }

protected:
    static std::string BuildAffiliation();

    // The build setting "googleAnalyticsId" goes before it.
    virtual std::string OwnPropertyId() const = 0;
    virtual std::string TransactionAffiliation() const = 0;

private:
    void LogSessionControl(const std::string& control) const;
    Engine::Http::Form CommonFields() const;
    void Send(const Engine::Http::Form& hitFields) const;

    std::string currentScreen;
};

}  // namespace Kavo::Platform::Tracking
