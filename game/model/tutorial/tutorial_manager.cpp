#include "game/model/tutorial/tutorial_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"
#include "game/model/player/player_record.hpp"
#include "game/model/screens.hpp"

namespace Nestwell::GameLogic::Tutorial {

using Engine::Handle;
using Kavo::StateMachine::SerializedState;

TutorialRuntime::TutorialRuntime(Handle<TutorialStatemachineController> asset, std::shared_ptr<TutorialRecord> saved)
    : StateMachineRuntime(asset), record(std::move(saved)) {
    if (record) Controller()->InitializeParameters(record->Parameters());
}

Handle<TutorialStatemachine> TutorialRuntime::GetTutorialStatemachine() const {
    return StateMachine().As<TutorialStatemachine>();
}

Handle<TutorialStatemachineController> TutorialRuntime::StatemachineInstance() const {
    return Controller().As<TutorialStatemachineController>();
}

void TutorialRuntime::Start(Handle<SerializedState> initialState) {
    const Handle<SerializedState> saved = record ? record->FindSavedState(*StateMachine(), "tutorial") : nullptr;
    StateMachineRuntime::Start(saved ? saved : initialState);
}

void TutorialRuntime::SetState(Handle<SerializedState> state) {
    const int recorded = record ? record->CurrentStateUniqueHash() : 0;
    StateMachineRuntime::SetState(state);
    // An entry action may have disposed this, or moved on to a later saved state.
    if (record && record->CurrentStateUniqueHash() == recorded) record->SetState(state);
}

void TutorialRuntime::Dispose() {
    StateMachineRuntime::Dispose();
    record.reset();
}

void TutorialBehaviour::Describe(Engine::Type<TutorialBehaviour>& type) {
    type.Base<CachedComponent>()
        .Field("controller", &TutorialBehaviour::controller, Engine::Required)
        .Field("parameterList", &TutorialBehaviour::parameterList);
}

std::shared_ptr<TutorialRecord> TutorialBehaviour::Record() const {
    const std::shared_ptr<TutorialController> bound = Controller();
    return bound ? bound->Record() : nullptr;
}

void TutorialBehaviour::InitializeStatemachine() {
    if (runtime) {
        Engine::Log::Error("Trying to initialize tutorial runtime that is already initialized", this);
        return;
    }
    const std::shared_ptr<TutorialRecord> record = Record();
    if (!record) return;
    runtime = Kavo::StateMachine::CreateRuntime<TutorialRuntime>(record->Tutorial(), record);
    runtime->StatemachineInstance()->SynchronizeParameters(parameterList);
    runtime->Start();
}

void TutorialBehaviour::ShutdownStatemachine() {
    if (const Handle<TutorialRuntime> running = std::exchange(runtime, nullptr)) running->Dispose();
}

void TutorialBehaviour::Update() {
    if (runtime) runtime->Update();
}

void TutorialBehaviour::OnDestroy() { ShutdownStatemachine(); }

std::shared_ptr<TutorialController> TutorialController::Create(std::shared_ptr<TutorialRecord> record,
                                                               Handle<TutorialBehaviour> behaviour) {
    const std::shared_ptr<TutorialController> controller(new TutorialController(record, behaviour));
    record->SetController(controller);
    behaviour->SetController(controller);
    return controller;
}

void TutorialController::Dispose() {
    record->SetController({});
    if (!tutorial) return;
    tutorial->ShutdownStatemachine();
    tutorial->SetController({});
}

void TutorialManager::Initialize(IPlayer& player) {
    for (const Handle<TutorialBehaviour>& behaviour : Engine::FindComponents<TutorialBehaviour>()) {
        const auto record =
            player.Record()->Tutorials().LoadOrCreateRecord(behaviour->GetTutorialStatemachineController());
        if (!record || record->Controller()) continue;
        Instance().tutorialControllers.push_back(TutorialController::Create(record, behaviour));
        behaviour->InitializeStatemachine();
    }
}

void TutorialManager::Shutdown() {
    auto& controllers = Instance().tutorialControllers;
    for (; !controllers.empty(); controllers.pop_back()) controllers.back()->Dispose();
    Screens().HideTutorialFinger();
}

Handle<TutorialRuntime> TutorialManager::TryGetTutorialRuntime(const std::shared_ptr<TutorialRecord>& record) {
    return record ? record->GetRuntime() : nullptr;
}

}  // namespace Nestwell::GameLogic::Tutorial
