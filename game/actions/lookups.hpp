#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "framework/statemachine/parameters/any_instance.hpp"
#include "game/actions/chore.hpp"
#include "game/world/fwd.hpp"

namespace Nestwell::GameActions {

// The local player's first record of that asset. No asset finds nothing, not even a record whose own asset is gone.
std::shared_ptr<BuildingRecord> FindBuilding(Engine::Handle<BuildingSettings> settings);
std::shared_ptr<EnclosureRecord> FindEnclosure(Engine::Handle<EnclosureSettings> settings);

// A bowl that was filled and has been eaten from is to do again.
bool IsChoreDone(const EnclosureRecord& enclosure, Chore chore);

// Empty for no record, and for an animal that is not in the scene.
Engine::Handle<AbstractAnimalAgent> AgentOf(const std::shared_ptr<AnimalRecord>& animal);
// The guests that are in the scene, in the enclosure's order.
std::vector<Engine::Handle<AbstractAnimalAgent>> AgentsIn(const std::shared_ptr<EnclosureRecord>& enclosure);

// Empty for no record, and for a toy that is not in the scene.
Engine::Handle<InteractableObject> ToyOf(const std::shared_ptr<InteractableObjectRecord>& toy);

// The controller of an animal's or an enclosure's record. Empty for any other value.
std::shared_ptr<IMinigameTarget> TargetOf(const Kavo::StateMachine::Parameters::AnyInstance& record);

// For an action's result, which is left as it is when nothing was found.
using FoundObject = std::optional<Engine::Handle<Engine::SceneObject>>;
FoundObject ObjectOf(Engine::Handle<Engine::Component> component);

}  // namespace Nestwell::GameActions
