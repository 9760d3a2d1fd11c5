/*
 * Pairs the tutorial behaviours found in the scene with the player's records and keeps the
 * controllers that join them. The list holds the owning pointers, so emptying it ends the links.
 * Initialize skips a record that is already bound, and Shutdown unbinds the records so that a
 * later Initialize can take them again.
 */
#include "game/model/tutorial/tutorial_manager.hpp"

#include <algorithm>

#include "engine/scene/scenes.hpp"
#include "game/model/player/player_record.hpp"
#include "game/model/screens.hpp"

namespace Nestwell::GameLogic::Tutorial {

using Engine::Handle;

void TutorialManager::Initialize(IPlayer& player) {
    for (const Handle<TutorialBehaviour>& behaviour : Engine::FindComponents<TutorialBehaviour>()) {
        const auto record =
            player.Record()->Tutorials().LoadOrCreateRecord(behaviour->GetTutorialStatemachineController());
        if (!record || record->Controller()) continue;
        // Stored before the machine starts: record and behaviour hold the controller weakly, so it
        // would expire without this list.
        Instance().tutorialControllers.push_back(TutorialController::Create(record, behaviour));
        behaviour->InitializeStatemachine();
    }
}

void TutorialManager::Shutdown() {
    auto& controllers = Instance().tutorialControllers;
    // Each controller is disposed while still in the list, the last one first, and then released
    // by the pop.
    for (; !controllers.empty(); controllers.pop_back()) controllers.back()->Dispose();
    Screens().HideTutorialFinger();
}

Handle<TutorialRuntime> TutorialManager::TryGetTutorialRuntime(const std::shared_ptr<TutorialRecord>& record) {
    return record ? record->GetRuntime() : nullptr;
}

bool TutorialManager::IsTeaching() {
    constexpr std::string_view RestingState = "Over";
    // One runtime in a state other than "Over" is enough; a tutorial without a runtime or a
    // current state does not count.
    return std::ranges::any_of(Instance().tutorialControllers,
                               [&](const std::shared_ptr<TutorialController>& controller) {
                                   const Handle<TutorialRuntime> runtime = controller->Runtime();
                                   return runtime && runtime->State() && runtime->State()->Name() != RestingState;
                               });
}

}  // namespace Nestwell::GameLogic::Tutorial
