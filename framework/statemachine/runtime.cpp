/*
 * Drives one machine: it holds the current state, swaps it and passes the frame callbacks on to
 * it. Start, Play, Stop and a fired transition go through SetState, which exits the old state,
 * rebuilds the candidate transitions and then enters the new state. Hooks may call SetState or
 * Dispose themselves, so currentState and isDisposed are read again after hooks have run.
 */
#include "framework/statemachine/runtime.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scope_exit.hpp"

namespace Kavo::StateMachine {

using Engine::Handle;

void StateMachineRuntime::Describe(Engine::Type<StateMachineRuntime>& type) { type.Base<Object>(); }

StateMachineRuntime::StateMachineRuntime(Handle<StateMachineController> asset)
    : controller(asset->Instantiate(Engine::HideFlags::HideAndDontSave).As<StateMachineController>()) {
    SetName(asset->Name());
    controller->SetRuntime(this);
}

void StateMachineRuntime::Dispose() {
    isDisposed = true;
    Engine::Destroy(this);
}

void StateMachineRuntime::Dismantle() { Engine::DestroyImmediate(controller); }

StateRuntimeInfo StateMachineRuntime::GetCurrentStateRuntimeInfo() const {
    return {.node = currentState, .normalizedTime = time, .length = 10, .loop = true};
}

void StateMachineRuntime::ApplyParameterOverrides(const std::vector<ParameterOverride>& overrides) {
    for (const ParameterOverride& entry : overrides) {
        const Handle<SerializedParameter> parameter = controller->GetParameter(entry.ParameterName());
        // This writes to the clone, so the asset keeps its own values. An override for an unknown
        // name is skipped.
        if (entry.Enabled() && parameter) parameter->SetValues(entry.Values());
    }
}

void StateMachineRuntime::Start(Handle<SerializedState> initialState) {
    if (!initialState) initialState = StateMachine()->GetFirstValidNode().As<SerializedState>();
    if (!initialState) Engine::Log::Error("No first valid state found.", this);
    SetState(initialState);
    playState = PlayState::Running;
}

void StateMachineRuntime::Play(std::string_view stateName) {
    const Handle<SerializedState> state = StateMachine()->FindStateByName(stateName);
    if (!state) return;
    // Unlike in Start, the machine already counts as running while the enter hooks run.
    playState = PlayState::Running;
    SetState(state);
}

void StateMachineRuntime::Pause() {
    playState = PlayState::Paused;
    ++pauseSemaphore;
}

void StateMachineRuntime::Continue() {
    // After two Pause calls, the first Continue lowers the count from 2 to 1 and the machine stays
    // paused; the second reaches 0 and runs it. The count is left alone when the machine is not
    // paused.
    if (IsPaused() && --pauseSemaphore == 0) playState = PlayState::Running;
}

void StateMachineRuntime::Stop() {
    playState = PlayState::None;
    SetState(nullptr);
}

void StateMachineRuntime::SetState(Handle<SerializedState> state) {
    if (state == currentState) return;
    const Handle<SerializedState> lastState = currentState;
    ExitOnce(state);
    // An exit hook may have set a state of its own, which is either the wanted one or must be left in turn.
    if (currentState == state) return;
    // Say A is to give way to B, and A's exit hook sets C. The inner call skips A's exit, which is
    // under way, and enters C. Now C differs from A, so C is exited too before B is entered, with
    // A still reported as B's previous state.
    if (currentState != lastState) ExitOnce(state);
    time = 0;
    SetCurrentState(state);
    EnterState(state, lastState);
}

void StateMachineRuntime::ExitOnce(Handle<SerializedState> nextState) {
    if (currentState && currentState == exitingState) return;
    // A nested SetState may exit a second state while the first is still exiting, so the outer
    // mark is put back afterwards.
    const Engine::ScopeExit restore(
        [this, outer = std::exchange(exitingState, currentState)] { exitingState = outer; });
    ExitState(currentState, nextState);
}

void StateMachineRuntime::ExitState(Handle<SerializedState> state, Handle<SerializedState> nextState) {
    if (!state) return;
    state->OnExit();
    OnStateExit(this, state, nextState);
}

void StateMachineRuntime::EnterState(Handle<SerializedState> state, Handle<SerializedState> lastState) {
    if (!state) return;
    state->OnEnter();
    OnStateEnter(this, state, lastState);
}

void StateMachineRuntime::SetCurrentState(Handle<SerializedState> state) {
    currentState = state;
    // Cleared before the null check, so a stopped machine keeps no candidates.
    currentTransitions.clear();
    if (!state) return;
    StateMachine()->AppendAnyStateTransitionsRecursive(currentTransitions);
    state->GetTransitions(currentTransitions);
}

Handle<SerializedState> StateMachineRuntime::ValidateTransitions() {
    const Handle<Graphs::SerializedNode> next = Graphs::GraphUtilities::ValidateTransitions(currentTransitions);
    return next.IsSet() ? next.As<SerializedState>() : nullptr;
}

void StateMachineRuntime::Update() {
    if (!IsRunning() || isDisposed) return;
    if (const Handle<SerializedState> next = ValidateTransitions(); next && next != currentState) SetState(next);
    // Hooks run by SetState may have disposed the runtime, hence the second test.
    if (SerializedState* state = currentState.Get(); state && !isDisposed) state->OnUpdate();
    // Added after OnUpdate, so a state entered by a transition in this pass has its first update
    // at time 0.
    time += Engine::Time::UnscaledDeltaTime();
}

void StateMachineRuntime::FixedUpdate() {
    if (SerializedState* state = ActiveState()) state->OnFixedUpdate();
}

void StateMachineRuntime::LateUpdate() {
    if (SerializedState* state = ActiveState()) state->OnLateUpdate();
}

void StateMachineRuntime::OnAnimatorIK(int layer) {
    if (SerializedState* state = ActiveState()) state->OnAnimatorIK(layer);
}

SerializedState* StateMachineRuntime::ActiveState() const {
    return IsRunning() && !isDisposed ? currentState.Get() : nullptr;
}

}  // namespace Kavo::StateMachine
