#pragma once

#include <optional>

#include "engine/core/network_reachability.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"

namespace Kavo::Platform {

// Announces each change of the device's network connection, and on request tests it with an echo.
class DetectNetworkReachability final : public Singleton::AutoCreatedComponentSingleton<DetectNetworkReachability> {
public:
    static void Describe(Engine::Type<DetectNetworkReachability>& type);

    // The result of the last echo.
    bool InternetAvailable() const { return internetAvailable; }
    bool IsPending() const { return ping != nullptr; }

    // With an address it abandons a pending echo. Without one it shares that, or else asks `pingAddress`.
    Engine::Coroutine ExecuteAfterPing(std::optional<std::string> address, Engine::Callback<void(bool)> onComplete);

    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool isFocused) override;
    void OnDestroy() override;

    Engine::Multicast<> OnInternetReachabilityChanged;
    Engine::Multicast<> OnBecameActive;
    Engine::Multicast<> OnBecameInactive;

private:
    // Owns an echo's completion, so the answer to one that was abandoned is never heard.
    struct PendingEcho {};

    void OnAwake() override;
    Engine::Coroutine DetectChanges();
    bool MayUseNetwork() const;
    void PingReachability(const std::string& address);
    void HandlePingCompleted(const std::string& error);

    bool allowCarrierDataNetwork = false;
    // Nothing is sent while it is empty.
    std::string pingAddress;
    // In milliseconds.
    int timeOut = 5000;

    bool internetAvailable = false;
    Engine::NetworkReachability lastReachability = Engine::NetworkReachability::NotReachable;
    General::Routine::Pointer detectRoutine;
    std::shared_ptr<PendingEcho> ping;
};

}  // namespace Kavo::Platform
