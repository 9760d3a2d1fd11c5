/*
 * Finds a tutorial's live machine from its saved record and filters which states reach that
 * record. The way leads from the record over its controller to the behaviour's runtime, and a
 * missing link gives null.
 */
#include "game/model/tutorial/tutorial_record.hpp"

#include "game/model/tutorial/tutorial_behaviour.hpp"

namespace Nestwell::GameLogic::Tutorial {

void TutorialRecord::Describe(Engine::Type<TutorialRecord>& type) {
    Kavo::Serialization::Serializable(type).Base<AbstractStatemachineRecord>().Field("tutorial",
                                                                                     &TutorialRecord::tutorial);
}

Engine::Handle<TutorialRuntime> TutorialRecord::GetRuntime() const {
    const std::shared_ptr<TutorialController> bound = Controller();
    return bound ? bound->Runtime() : nullptr;
}

Engine::Handle<TutorialStatemachineController> TutorialRecord::GetRuntimeTutorial() const {
    const Engine::Handle<TutorialRuntime> runtime = GetRuntime();
    return runtime ? runtime->StatemachineInstance() : nullptr;
}

// With A and C marked as saved but not B, a run through A, B and C leaves A on record during B. A
// state of another class is ignored too.
void TutorialRecord::SetState(Engine::Handle<Kavo::StateMachine::SerializedState> state) {
    const auto step = state.As<TutorialState>();
    if (step && step->Saved()) AbstractStatemachineRecord::SetState(state);
}

}  // namespace Nestwell::GameLogic::Tutorial
