#pragma once

#include <functional>
#include <string>

#include "framework/foundation/singleton/component_singleton.hpp"

namespace Kavo::General {

// Lets any thread hand work to the main thread. While no dispatcher exists, that work is dropped.
class Threading final : public Singleton::AutoCreatedComponentSingleton<Threading> {
public:
    using Action = std::function<void()>;

    // For immediate and delayed actions each; the rest wait for the next frame.
    static constexpr std::size_t MaxActionsPerFrame = 4000;

    // From any thread. `time` is in seconds of game time. While an action of that name is pending, this only moves its
    // due time. Delayed actions that fall due together run after the immediate ones, the last queued first.
    static void QueueOnMainThread(Action action, float time = 0, std::string name = {});

    // Starts a thread that nothing waits for or watches.
    static void RunAsync(Action action);

    void Update() override;
    void OnDestroy() override;

private:
    Engine::HideFlags HideFlags() const override {
        return Engine::HideFlags::HideInHierarchy | Engine::HideFlags::NotEditable;
    }
    void OnAwake() override;
    void RunCurrentActions();

    std::vector<Action> currentActions;
    bool ownsMailbox = false;
};

}  // namespace Kavo::General
