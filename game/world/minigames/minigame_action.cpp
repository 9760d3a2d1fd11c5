/*
 * Narrows what the state machine framework hands out as general types to the minigame's own.
 * Actions and conditions reach their MinigameRuntime through Runtime, and the animal and enclosure
 * bases read their subject from a parameter set in the graph. Each getter looks its value up anew
 * on every call and stores nothing.
 */
#include "game/world/minigames/minigame_action.hpp"

#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/minigames/minigame_runtime.hpp"

namespace Nestwell::GameLogic::Minigames::Statemachine {
namespace Actions {

void AbstractAction::Describe(Engine::Type<AbstractAction>& type) { type.Base<AbstractBlockingAction>(); }

Engine::Handle<MinigameRuntime> AbstractAction::Runtime() const {
    // The base must be named: this method hides the one it calls, and without the qualifier it
    // would call itself.
    return SerializedAction::Runtime().As<MinigameRuntime>();
}

namespace Animals {

void AbstractAnimalAction::Describe(Engine::Type<AbstractAnimalAction>& type) {
    type.Base<AbstractAction>().Field("animal", &AbstractAnimalAction::animal);
}

std::shared_ptr<AnimalRecord> AbstractAnimalAction::GetAnimalRecord() const {
    return animal.Value().Exactly<AnimalRecord>();
}

std::shared_ptr<AnimalController> AbstractAnimalAction::GetAnimalController() const {
    const auto record = GetAnimalRecord();
    // The record can outlast the animal's time in the scene, so the agent is checked before the
    // controller is asked for.
    return record && record->Agent() ? record->GetAnimalController() : nullptr;
}

}  // namespace Animals

namespace World::Buildings {

void AbstractEnclosureAction::Describe(Engine::Type<AbstractEnclosureAction>& type) {
    type.Base<AbstractAction>().Field("enclosure", &AbstractEnclosureAction::enclosure);
}

std::shared_ptr<EnclosureRecord> AbstractEnclosureAction::GetEnclosureRecord() const {
    // Read on each call, so a changed parameter takes effect at once.
    return enclosure.Value().Exactly<EnclosureRecord>();
}

}  // namespace World::Buildings
}  // namespace Actions

namespace Conditions {

void AbstractMinigameCondition::Describe(Engine::Type<AbstractMinigameCondition>& type) {
    type.Base<SerializedCondition>();
}

Engine::Handle<MinigameRuntime> AbstractMinigameCondition::Runtime() const {
    // Qualified for the same reason as in AbstractAction: the plain name would recurse.
    return SerializedCondition::Runtime().As<MinigameRuntime>();
}

}  // namespace Conditions
}  // namespace Nestwell::GameLogic::Minigames::Statemachine
