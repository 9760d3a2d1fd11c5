/*
 * Keeps one running flag for the whole application and hands events to the analytics plug-in only
 * while it is set. Waking starts the session before it logs the first event, which would otherwise
 * reach the local listeners alone. Both forms of LogEvent tell those listeners last, session or
 * not.
 */
#include "framework/platform/tracking/flurry_tracking.hpp"

#include "engine/core/log.hpp"
#include "engine/host/plugin.hpp"
#include "framework/platform/plugin_names.hpp"

namespace Kavo::Platform::Tracking {
namespace {

struct PluginSession {
    bool isRunning = false;
};

bool& IsSessionRunning() { return Engine::Service<PluginSession>().isRunning; }

// The first name that finds a plug-in wins. With neither, the error is logged and an empty plug-in
// goes back, on which the callers still make their call.
Engine::Plugin RequireAnalyticsPlugin() {
    for (const char* name : {PluginNames::Analytics, PluginNames::QualifiedAnalytics}) {
        if (const auto plugin = Engine::Plugin::Find(name)) return plugin;
    }
    Engine::Log::Error("Flurry: No Platform specific type found in assembly.");
    return {};
}

// An event "Won" with the parameter level = 3 gives "Flurry Tracking: Won: level (3) ".
void LogParameters(const std::string& eventName, const FlurryTracking::Parameters& parameters) {
    std::string line = fmt::format("Flurry Tracking: {}: ", eventName);
    for (const auto& [key, value] : parameters) line += fmt::format("{0} ({1}) ", key, value);
    Engine::Log::Warning(std::move(line));
}

}  // namespace

void FlurryTracking::Describe(Engine::Type<FlurryTracking>& type) {
    type.Base<CachedComponent>()
        .Field("iOSKey", &FlurryTracking::iOSKey)
        .Field("googleKey", &FlurryTracking::googleKey)
        .Field("amazonKey", &FlurryTracking::amazonKey);
}

void FlurryTracking::OnAwake() {
    StartSession();
    LogEvent("Game started");
}

void FlurryTracking::StartSession() {
    if (Engine::Application::IsEditor() || IsSessionRunning()) return;
    const std::string key = GetKey();
    const Engine::Plugin plugin = RequireAnalyticsPlugin();
    // The shorter "startSession" is tried only when "onStartSession" gives false.
    if (!plugin.Call("onStartSession", key, false, false)) plugin.Call("startSession", key, false);
    // Set whatever the two calls gave, so a second StartSession returns early until EndSession
    // clears it.
    IsSessionRunning() = true;
}

void FlurryTracking::EndSession() { IsSessionRunning() = false; }

void FlurryTracking::LogEvent(const std::string& eventName) {
    if (IsSessionRunning()) RequireAnalyticsPlugin().Call("logEvent", eventName);
    NotifyTackingEvent(eventName, nullptr);
}

void FlurryTracking::LogEvent(const std::string& eventName, const Parameters& parameters) {
    if (IsSessionRunning()) {
        if (Engine::Application::IsDebug()) LogParameters(eventName, parameters);
        RequireAnalyticsPlugin().Call("logEvent", eventName, parameters);
    }
    NotifyTackingEvent(eventName, &parameters);
}

}  // namespace Kavo::Platform::Tracking
