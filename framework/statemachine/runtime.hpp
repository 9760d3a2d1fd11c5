#pragma once

#include "framework/statemachine/controller.hpp"
#include "framework/statemachine/parameters/parameter_override.hpp"

namespace Kavo::StateMachine {

enum class PlayState { None, Running, Paused };

struct StateRuntimeInfo {
    Engine::Handle<Graphs::SerializedNode> node;
    // Unscaled seconds since the state was set.
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
};

// One running instance of an asset, on a private clone of it. Make it with CreateRuntime and end it with Dispose.
// Hooks and listeners may call back into it; such a call runs to its end at once, and the interrupted one goes on.
class StateMachineRuntime : public Engine::Object {
public:
    using StateEvent = Engine::Multicast<Engine::Handle<StateMachineRuntime>, Engine::Handle<SerializedState>,
                                         Engine::Handle<SerializedState>>;

    static void Describe(Engine::Type<StateMachineRuntime>& type);

    explicit StateMachineRuntime(Engine::Handle<StateMachineController> asset);

    // No exit hook runs, and no pass after it. Runtime and clone last to the end of the frame, so a hook may call it.
    virtual void Dispose();

    Engine::Handle<StateMachineController> Controller() const { return controller; }
    Engine::Handle<SerializedStateMachine> StateMachine() const { return controller->StateMachine(); }
    Engine::Handle<SerializedState> State() const { return currentState; }
    // The current state's candidates: the any-state transitions of all machines, then its own.
    const Graphs::TransitionList& Transitions() const { return currentTransitions; }

    bool IsRunning() const { return playState == PlayState::Running; }
    bool IsPaused() const { return playState == PlayState::Paused; }
    StateRuntimeInfo GetCurrentStateRuntimeInfo() const;
    virtual Graphs::TransitionRuntimeInfo GetCurrentTransitionRuntimeInfo() const { return {}; }

    void ApplyParameterOverrides(const std::vector<ParameterOverride>& overrides);

    // With no state, at the first valid one. The machine is running only once that state has been entered.
    virtual void Start(Engine::Handle<SerializedState> initialState = {});
    // Does nothing for an unknown name.
    virtual void Play(std::string_view stateName);
    // Each Pause needs a Continue of its own.
    virtual void Pause();
    virtual void Continue();
    virtual void Stop();
    // Does nothing for the current state.
    virtual void SetState(Engine::Handle<SerializedState> state);

    // Fires at most one transition, then updates the state that is current.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnAnimatorIK(int layer);

    // With the entered state and the previous one.
    StateEvent OnStateEnter;
    // With the exited state and the next one.
    StateEvent OnStateExit;

protected:
    virtual void ExitState(Engine::Handle<SerializedState> state, Engine::Handle<SerializedState> nextState);
    virtual void EnterState(Engine::Handle<SerializedState> state, Engine::Handle<SerializedState> lastState);
    virtual Engine::Handle<SerializedState> ValidateTransitions();
    // Runs no hooks.
    void SetCurrentState(Engine::Handle<SerializedState> state);

private:
    void Dismantle() override;
    void ExitOnce(Engine::Handle<SerializedState> nextState);
    // The state that the passes reach, or null.
    SerializedState* ActiveState() const;

    Engine::Handle<StateMachineController> controller;
    Engine::Handle<SerializedState> currentState;
    Engine::Handle<SerializedState> exitingState;
    Graphs::TransitionList currentTransitions;
    float time = 0;
    PlayState playState = PlayState::None;
    int pauseSemaphore = 0;
    bool isDisposed = false;
};

using IStateMachineRuntime = StateMachineRuntime;

template <class T = StateMachineRuntime, class... Arguments>
Engine::Handle<T> CreateRuntime(Arguments&&... arguments) {
    auto runtime = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    return static_cast<T&>(Engine::Adopt(std::move(runtime), Engine::TypeOf<T>()));
}

}  // namespace Kavo::StateMachine
