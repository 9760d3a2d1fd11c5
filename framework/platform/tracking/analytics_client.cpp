/*
 * Sends usage hits to an analytics host as form posts. The Log methods build only the fields of
 * their own hit and give them to Send, which puts the common fields in front and starts the post
 * without waiting for it. A failure is logged and the caller is not told. LogScreenView also
 * stores the screen name, which then goes with each later hit.
 */
#include "framework/platform/tracking/analytics_client.hpp"

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/host/device.hpp"
#include "engine/input/screen.hpp"
#include "engine/text/format.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"

namespace Kavo::Platform::Tracking {

using Engine::Http::Form;

namespace {

// Takes the request by value, so that the coroutine holds it until the answer has come.
Engine::Coroutine ReportFailedHit(Engine::Http::Request request) {
    co_yield Engine::Http::WaitFor(request);
    if (!request->error.empty()) Engine::Log::Info("Analytics request failed: " + request->error);
}

}  // namespace

void AnalyticsClient::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                               int value) const {
    Form fields{{"t", "event"}, {"ec", category}, {"ea", action}};
    // The value goes only with a label: LogEvent("shop", "open", "", 5) sends neither "el" nor
    // "ev".
    if (!label.empty()) fields.insert(fields.end(), {{"el", label}, {"ev", std::to_string(value)}});
    Send(fields);
}

void AnalyticsClient::LogItemHit(const std::string& name, const std::string& sku, float price,
                                 const std::string& transactionId, const std::string& currencyCode) const {
    // The invariant culture keeps the decimal separator a point, whatever the language of the
    // device.
    const std::string priceText = Engine::FormatNumber(price, {}, Engine::Culture::Invariant());
    // One purchase makes two hits, a transaction and an item, joined by the same transaction id.
    // The quantity is 1 in both, so the price of the item is also the total.
    Send({{"t", "transaction"},
          {"ti", transactionId},
          {"ta", TransactionAffiliation()},
          {"tr", priceText},
          {"cu", currencyCode},
          {"pa", "purchase"},
          {"pr1id", sku},
          {"pr1qt", "1"},
          {"pr1pr", priceText}});
    Send({{"t", "item"},
          {"ti", transactionId},
          {"in", name},
          {"ic", sku},
          {"ip", priceText},
          {"iq", "1"},
          {"cu", currencyCode}});
}

void AnalyticsClient::LogException(const std::string& exception, bool fatal) const {
    Send({{"t", "exception"}, {"exd", exception}, {"exf", fatal ? "1" : "0"}});
}

void AnalyticsClient::LogTiming(const std::string& category, const std::string& name, int timing,
                                const std::string& label) const {
    Form fields{{"t", "timing"}, {"utc", category}, {"utv", name}, {"utt", std::to_string(timing)}};
    if (!label.empty()) fields.emplace_back("utl", label);
    Send(fields);
}

void AnalyticsClient::LogScreenView(const std::string& screenName) {
    // Has to be stored before Send, because the hit names no screen itself and CommonFields adds
    // it from here.
    currentScreen = screenName;
    Send({{"t", "screenview"}});
}

std::string AnalyticsClient::BuildAffiliation() { return RuntimePlayerSettings::GetString("affiliation"); }

// The protocol wants a type on every hit, so the session control rides on an event.
void AnalyticsClient::LogSessionControl(const std::string& control) const {
    // The control "start" is sent twice, as the event's action and as the session control.
    Send({{"t", "event"}, {"ec", "session"}, {"ea", control}, {"sc", control}});
}

Form AnalyticsClient::CommonFields() const {
    using Engine::Screen;
    // The display's resolution goes out as "sr" and the size of the game's own screen as "vp": a
    // 1280x720 window on a 1920x1080 display sends both pairs.
    const Engine::Resolution display = Screen::CurrentResolution();
    Form fields{{"v", "1"},
                {"tid", RuntimePlayerSettings::GetString("googleAnalyticsId", OwnPropertyId())},
                {"cid", Engine::Device::UniqueIdentifier()},
                {"an", RuntimePlayerSettings::ProductName()},
                {"av", RuntimePlayerSettings::BundleVersion()},
                {"aid", RuntimePlayerSettings::BundleIdentifier()},
                {"vp", fmt::format("{}x{}", Screen::Width(), Screen::Height())},
                {"sr", fmt::format("{}x{}", display.width, display.height)},
                {"ul", Engine::Application::Current().settings.systemLanguage},
                {"cd1", Engine::Device::OperatingSystem()},
                {"cd2", BuildAffiliation()}};
    // Left out until a screen view has given a name.
    if (!currentScreen.empty()) fields.emplace_back("cd", currentScreen);
    return fields;
}

void AnalyticsClient::Send(const Form& hitFields) const {
    const std::string host = RuntimePlayerSettings::GetString("analyticsHost");
    // Without a host nothing is sent, and the device's identifier is not even read.
    if (host.empty()) return;
    Form form = CommonFields();
    form.insert(form.end(), hitFields.begin(), hitFields.end());
    // The post is made here, and the coroutine only watches for its result.
    General::Routine::Create(ReportFailedHit(Engine::Http::Post(Engine::Http::AddressOf(host, "/collect"), form)));
}

}  // namespace Kavo::Platform::Tracking
