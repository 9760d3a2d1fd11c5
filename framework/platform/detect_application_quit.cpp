/*
 * Turns the engine's quit, pause and focus callbacks into announcements that other code can
 * subscribe to. The component receives the callbacks, while the subscriber lists live apart from
 * it in one shared service. Pause and focus go through the Raise methods, which tell direct
 * subscribers before the event hub.
 */
#include "framework/platform/detect_application_quit.hpp"

#include "framework/foundation/events/framework_events.hpp"

namespace Kavo::Platform {
namespace {

using EventSystems::EventSystem;
using EventSystems::Events::ApplicationFocusEvent;
using EventSystems::Events::ApplicationPauseEvent;
using EventSystems::Events::ApplicationQuitEvent;

struct LifecycleEvents {
    // Creates the component along with the lists, since without it no engine callback would reach
    // their subscribers.
    LifecycleEvents() { DetectApplicationQuit::Instance(); }

    Engine::Multicast<> onQuit;
    Engine::Multicast<bool> onPause;
    Engine::Multicast<bool> onFocus;
};

}  // namespace

Engine::Multicast<>& DetectApplicationQuit::OnApplicationQuitEvent() {
    return Engine::Service<LifecycleEvents>().onQuit;
}

Engine::Multicast<bool>& DetectApplicationQuit::OnApplicationPauseEvent() {
    return Engine::Service<LifecycleEvents>().onPause;
}

Engine::Multicast<bool>& DetectApplicationQuit::OnApplicationFocusEvent() {
    return Engine::Service<LifecycleEvents>().onFocus;
}

// Has no editor check of its own, so a direct call announces a pause in the editor too; the same
// holds for focus.
void DetectApplicationQuit::RaiseApplicationPauseEvent(bool paused) {
    OnApplicationPauseEvent()(paused);
    EventSystem::Instance().SendEvent<ApplicationPauseEvent>([paused](auto& event) { event.IsPaused = paused; });
}

void DetectApplicationQuit::RaiseApplicationFocusEvent(bool focus) {
    OnApplicationFocusEvent()(focus);
    EventSystem::Instance().SendEvent<ApplicationFocusEvent>([focus](auto& event) { event.IsFocused = focus; });
}

// Unlike pause and focus, a quit is announced in the editor as well.
void DetectApplicationQuit::OnApplicationQuit() {
    OnApplicationQuitEvent()();
    EventSystem::Instance().SendEvent<ApplicationQuitEvent>();
}

void DetectApplicationQuit::OnApplicationPause(bool isPaused) {
    if (!Engine::Application::IsEditor()) RaiseApplicationPauseEvent(isPaused);
}

void DetectApplicationQuit::OnApplicationFocus(bool isFocused) {
    if (!Engine::Application::IsEditor()) RaiseApplicationFocusEvent(isFocused);
}

void DetectApplicationQuit::OnAwake() { GetTransform().SetPosition({0, 0, -1}); }

}  // namespace Kavo::Platform
