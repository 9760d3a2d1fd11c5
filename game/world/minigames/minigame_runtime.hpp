#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "framework/statemachine/runtime.hpp"
#include "game/world/minigames/minigame_settings.hpp"
#include "game/world/minigames/minigame_target.hpp"

namespace Nestwell::GameLogic::Minigames::Statemachine {

// One running minigame. It keeps its target alive, also after the world has let go of that.
class MinigameRuntime final : public Kavo::StateMachine::StateMachineRuntime {
public:
    using Event = Engine::Multicast<Engine::Handle<MinigameRuntime>>;

    MinigameRuntime(Engine::Handle<MinigameSettings> settings, std::shared_ptr<IMinigameTarget> target);

    const std::shared_ptr<IMinigameTarget>& Target() const { return target; }
    void SetTarget(std::shared_ptr<IMinigameTarget> value);

    // The target when it is a T, such as an EnclosureController.
    template <class T>
    std::shared_ptr<T> TargetAs() const {
        return std::dynamic_pointer_cast<T>(target);
    }

    Engine::Handle<MinigameStatemachine> GetMinigameStatemachine() const;
    // Its own copy of the settings.
    Engine::Handle<MinigameSettings> MinigameSettingsInstance() const { return Controller().As<MinigameSettings>(); }

    // These jump to the graph's finish or cancel state and free the target. Stopping is left to the graph.
    void FinishMinigame();
    void CancelMinigame();
    void SetState(Engine::Handle<Kavo::StateMachine::IState> state) override;

    // Raised whenever a state of that kind is set, even the current one.
    Event OnStarted;
    Event OnFinished;
    Event OnCanceled;

private:
    void FreeTarget();

    std::shared_ptr<IMinigameTarget> target;
};

// Owns a minigame and steps it while enabled.
class MinigameRuntimeBehaviour final : public Kavo::General::CachedComponent {
public:
    // The first state has been entered when this returns.
    Engine::Handle<MinigameRuntime> Initialize(Engine::Handle<MinigameSettings> settings,
                                               std::shared_ptr<IMinigameTarget> target);
    Engine::Handle<MinigameRuntime> Runtime() const { return runtime; }

    void Update() override;
    void OnDestroy() override;

private:
    Engine::Handle<MinigameRuntime> runtime;
};

}  // namespace Nestwell::GameLogic::Minigames::Statemachine
