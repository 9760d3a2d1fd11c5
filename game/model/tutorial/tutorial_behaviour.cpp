/*
 * Runs a tutorial's state machine on a scene object: the behaviour builds, updates and disposes
 * the runtime, and the controller joins it to the saved record. TutorialController::Create must
 * come before InitializeStatemachine, which finds its record through that link. The machine stops
 * at the controller's Dispose or at the object's destruction, whichever comes first.
 */
#include "game/model/tutorial/tutorial_behaviour.hpp"

#include "engine/core/log.hpp"

namespace Nestwell::GameLogic::Tutorial {

using Engine::Handle;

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
    // Scene objects go in after the recorded parameters and before Start, so the first state
    // already finds them.
    runtime->StatemachineInstance()->SynchronizeParameters(parameterList);
    runtime->Start();
}

void TutorialBehaviour::ShutdownStatemachine() {
    // The member is emptied before Dispose, so a repeated or nested call finds null and does
    // nothing.
    if (const Handle<TutorialRuntime> running = std::exchange(runtime, nullptr)) running->Dispose();
}

void TutorialBehaviour::Update() {
    if (runtime) runtime->Update();
}

void TutorialBehaviour::OnDestroy() { ShutdownStatemachine(); }

std::shared_ptr<TutorialController> TutorialController::Create(std::shared_ptr<TutorialRecord> record,
                                                               Handle<TutorialBehaviour> behaviour) {
    // The constructor is private, so std::make_shared cannot reach it.
    const std::shared_ptr<TutorialController> controller(new TutorialController(record, behaviour));
    record->SetController(controller);
    behaviour->SetController(controller);
    return controller;
}

void TutorialController::Dispose() {
    // Unlinking the record first makes its GetRuntime return null while the machine shuts down.
    record->SetController({});
    if (!tutorial) return;
    tutorial->ShutdownStatemachine();
    tutorial->SetController({});
}

}  // namespace Nestwell::GameLogic::Tutorial
