#pragma once

#include "framework/foundation/collections/dictionary.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"

namespace Kavo::Platform::Tracking {

// Hands events to the analytics plug-in, and logs an error for each when that is missing. In the editor only the
// local listeners are told.
class FlurryTracking : public Singleton::ComponentSingleton<FlurryTracking> {
public:
    using Parameters = Dictionary<std::string, std::string>;
    // The parameters may be null.
    using TrackingEvent = Engine::Multicast<const std::string&, const Parameters*>;

    static void Describe(Engine::Type<FlurryTracking>& type);

    virtual void LogEvent(const std::string& eventName);
    virtual void LogEvent(const std::string& eventName, const Parameters& parameters);
    virtual std::string GetKey() const { return googleKey; }
    // There is one session for the whole application.
    virtual void StartSession();
    // The plug-in is not told.
    virtual void EndSession();
    virtual void NotifyTackingEvent(const std::string& eventName, const Parameters* parameters) {
        OnTrackingEvent(eventName, parameters);
    }

    TrackingEvent OnTrackingEvent;

protected:
    void OnAwake() override;

private:
    std::string iOSKey;
    std::string googleKey;
    std::string amazonKey;
};

}  // namespace Kavo::Platform::Tracking
