#pragma once

#include "framework/foundation/singleton/component_singleton.hpp"
#include "game/world/minigames/minigame_target.hpp"

namespace Nestwell::GameLogic::Minigames {

// Starts and stops minigames. Each runs on a scene object of its own; the oldest is paused while a newer one runs.
class MinigameRuntimeManager final : public Kavo::Singleton::AutoCreatedComponentSingleton<MinigameRuntimeManager> {
public:
    using Runtime = Engine::Handle<MinigameRuntime>;
    using Event = Engine::Multicast<Runtime>;

    static Event& OnMinigameStarted();
    static Event& OnMinigameStopped();

    // The one started last, or none.
    static Runtime Current();
    // By the settings' id.
    static Runtime TryGetMinigameRuntime(Engine::Handle<MinigameSettings> settings);

    // A minigame that is running already is returned as it is, with the target it has.
    static Runtime StartMinigame(Engine::Handle<MinigameSettings> settings, std::shared_ptr<IMinigameTarget> target);
    // Its current state is not left, so no exit hook runs.
    static bool StopMinigame(Engine::Handle<MinigameSettings> settings);
    static bool StopMinigame(Runtime runtime);
    // Raises no event.
    static void StopAllMinigames();

private:
    using Behaviour = Engine::Handle<MinigameRuntimeBehaviour>;

    Behaviour Oldest() const { return minigameRuntimes.empty() ? Behaviour() : minigameRuntimes.front(); }
    Behaviour Find(const MinigameSettings& settings) const;
    Behaviour Find(Runtime runtime) const;
    Runtime Launch(Engine::Handle<MinigameSettings> settings, std::shared_ptr<IMinigameTarget> target);
    void Stop(Behaviour behaviour);

    std::vector<Behaviour> minigameRuntimes;
};

}  // namespace Nestwell::GameLogic::Minigames
