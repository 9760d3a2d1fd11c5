/*
 * Runs one minigame and ties it to its target. The behaviour creates the runtime, starts it and
 * steps it each frame; state changes pass through SetState, which raises the matching event. The
 * target is told which runtime is current, and told null when the minigame finishes or is
 * canceled.
 */
#include "game/world/minigames/minigame_runtime.hpp"

#include "game/model/quests/quest_goals.hpp"
#include "game/model/quests/quest_manager.hpp"
#include "game/world/minigames/minigame_statemachine.hpp"

namespace Nestwell::GameLogic::Minigames::Statemachine {

MinigameRuntime::MinigameRuntime(Engine::Handle<MinigameSettings> settings, std::shared_ptr<IMinigameTarget> target)
    : StateMachineRuntime(settings) {
    SetTarget(std::move(target));
}

void MinigameRuntime::SetTarget(std::shared_ptr<IMinigameTarget> value) {
    // Setting the same target again does nothing, so it is not told null in between.
    if (value == target) return;
    FreeTarget();
    target = std::move(value);
    if (target) target->SetCurrentMinigameRuntime(this);
}

void MinigameRuntime::FreeTarget() {
    // Only the target's link back is cleared; Target still returns it afterwards.
    if (target) target->SetCurrentMinigameRuntime(nullptr);
}

Engine::Handle<MinigameStatemachine> MinigameRuntime::GetMinigameStatemachine() const {
    return StateMachine().As<MinigameStatemachine>();
}

void MinigameRuntime::FinishMinigame() {
    // The state is set before the target is freed, so OnFinished listeners and the quest report
    // run while the target still has this runtime.
    if (const auto machine = GetMinigameStatemachine()) SetState(machine->FinishState());
    FreeTarget();
}

void MinigameRuntime::CancelMinigame() {
    if (const auto machine = GetMinigameStatemachine()) SetState(machine->CancelState());
    FreeTarget();
}

void MinigameRuntime::SetState(Engine::Handle<Kavo::StateMachine::IState> state) {
    // The base goes first, so that listeners run after the state has been set.
    StateMachineRuntime::SetState(state);
    const Engine::Handle<MinigameRuntime> self = this;
    if (state.As<States::StartState>()) {
        OnStarted(self);
    } else if (state.As<States::FinishState>()) {
        OnFinished(self);
        QuestManager::ReportQuestProgress(QuestProgress::Create<MinigameGoal>(1)->AddParameter("runtime", self));
    } else if (state.As<States::CancelState>()) {
        OnCanceled(self);
    }
}

Engine::Handle<MinigameRuntime> MinigameRuntimeBehaviour::Initialize(Engine::Handle<MinigameSettings> settings,
                                                                     std::shared_ptr<IMinigameTarget> target) {
    runtime = Kavo::StateMachine::CreateRuntime<MinigameRuntime>(settings, std::move(target));
    // The member is assigned before Start, so Runtime already returns it while the first state is
    // entered.
    runtime->Start();
    return runtime;
}

void MinigameRuntimeBehaviour::Update() {
    if (runtime) runtime->Update();
}

void MinigameRuntimeBehaviour::OnDestroy() {
    // Disposal is skipped while the application shuts down.
    if (runtime && !IsApplicationShuttingDown()) runtime->Dispose();
}

}  // namespace Nestwell::GameLogic::Minigames::Statemachine
