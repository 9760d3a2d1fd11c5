/*
 * Looks at the shell's reachability once a frame and announces a change, and on request sends an
 * echo to learn whether an address answers. OnAwake starts the polling routine and OnDestroy kills
 * it. ExecuteAfterPing starts or joins an echo, then waits a frame at a time until `ping` is null,
 * which is the sole sign that no echo is pending. HandlePingCompleted stores the result and clears
 * `ping`, so the waiter finds the answer in `internetAvailable`.
 */
#include "framework/platform/detect_network_reachability.hpp"

#include "engine/core/log.hpp"
#include "engine/host/shell.hpp"
#include "engine/net/pinger.hpp"
#include "framework/foundation/events/framework_events.hpp"

namespace Kavo::Platform {

using Engine::NetworkReachability;

// Only the three settings are described; run-time state such as `ping` is left out.
void DetectNetworkReachability::Describe(Engine::Type<DetectNetworkReachability>& type) {
    type.Base<CachedComponent>()
        .Field("allowCarrierDataNetwork", &DetectNetworkReachability::allowCarrierDataNetwork)
        .Field("pingAddress", &DetectNetworkReachability::pingAddress)
        .Field("timeOut", &DetectNetworkReachability::timeOut);
}

void DetectNetworkReachability::OnAwake() {
    internetAvailable = false;
    detectRoutine = General::Routine::Create(DetectChanges());
}

void DetectNetworkReachability::OnDestroy() {
    if (const auto job = std::exchange(detectRoutine, nullptr)) job->KillRoutine();
    // Dropping the token keeps a late answer from reaching this component through the captured
    // `this`.
    ping.reset();
    AutoCreatedComponentSingleton::OnDestroy();
}

void DetectNetworkReachability::OnApplicationPause(bool isPaused) { (isPaused ? OnBecameInactive : OnBecameActive)(); }

void DetectNetworkReachability::OnApplicationFocus(bool isFocused) {
    // In the editor a loss of focus stands in for a pause; elsewhere focus changes are ignored.
    if (Engine::Application::IsEditor()) OnApplicationPause(!isFocused);
}

// It waits before it looks, so that whoever made the component can still listen for the first change.
Engine::Coroutine DetectNetworkReachability::DetectChanges() {
    while (true) {
        co_yield Engine::NextFrame();
        const NetworkReachability reachability = Engine::Service<Engine::Shell>().Reachability();
        // The field starts as NotReachable, so a device that starts offline announces nothing,
        // while one that starts on a local network announces it at the first look.
        if (std::exchange(lastReachability, reachability) == reachability) continue;
        EventSystems::EventSystem::Instance().SendEvent<EventSystems::Events::NetworkReachabilityEvent>(
            [reachability](auto& event) { event.Reachability = reachability; });
        OnInternetReachabilityChanged();
    }
}

Engine::Coroutine DetectNetworkReachability::ExecuteAfterPing(std::optional<std::string> address,
                                                              Engine::Callback<void(bool)> onComplete) {
    if (address) {
        // Unless the pending echo is dropped, PingReachability returns early and the new address
        // is never asked.
        ping.reset();
        internetAvailable = false;
    }
    // When this sends nothing, `ping` stays null, the wait is skipped and the callback gets false
    // at once.
    PingReachability(address.value_or(pingAddress));
    while (ping) co_yield Engine::NextFrame();
    onComplete(internetAvailable);
}

bool DetectNetworkReachability::MayUseNetwork() const {
    const NetworkReachability reachability = Engine::Service<Engine::Shell>().Reachability();
    return reachability == NetworkReachability::ViaLocalAreaNetwork ||
           (reachability == NetworkReachability::ViaCarrierDataNetwork && allowCarrierDataNetwork);
}

void DetectNetworkReachability::PingReachability(const std::string& address) {
    if (ping) return;
    if (address.empty() || !MayUseNetwork()) {
        internetAvailable = false;
        return;
    }

    const Engine::EchoRequest request{.address = address,
                                      .timeOut = std::chrono::milliseconds(timeOut),
                                      .payload = std::string(32, 'a'),
                                      .timeToLive = 64,
                                      .dontFragment = true};
    // The token comes before the send because the completion is bound to it.
    ping = std::make_shared<PendingEcho>();
    Engine::Service<Engine::Pinger>().Send(
        request, Engine::Bind(ping, [this](const std::string& error) { HandlePingCompleted(error); }));
}

void DetectNetworkReachability::HandlePingCompleted(const std::string& error) {
    internetAvailable = error.empty();
    if (!internetAvailable) Engine::Log::Error("Ping failed: " + error);
    ping.reset();
}

}  // namespace Kavo::Platform
