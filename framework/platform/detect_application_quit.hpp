#pragma once

#include "framework/foundation/singleton/component_singleton.hpp"

namespace Kavo::Platform {

// Announces the application's quit, pause and focus: first by its own events, then through the event hub.
// Asking for an event makes the component.
class DetectApplicationQuit final : public Singleton::AutoCreatedComponentSingleton<DetectApplicationQuit> {
public:
    static Engine::Multicast<>& OnApplicationQuitEvent();
    static Engine::Multicast<bool>& OnApplicationPauseEvent();
    static Engine::Multicast<bool>& OnApplicationFocusEvent();

    static void RaiseApplicationPauseEvent(bool paused);
    static void RaiseApplicationFocusEvent(bool focus);

    void OnApplicationQuit() override;
    // The editor's pauses and focus changes are not announced.
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool isFocused) override;

private:
    void OnAwake() override;
};

}  // namespace Kavo::Platform
