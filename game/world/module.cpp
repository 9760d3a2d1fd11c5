/*
 * Adds the types of the game world to the application's type registry. RegisterWorld is the single
 * entry point; it passes the same registry to one helper for each of buildings, animals and
 * minigames, then adds the collectibles, the camera and the shared types itself.
 */
#include "game/world/module.hpp"

#include "engine/core/type_registry.hpp"
#include "game/world/animals/animal_settings.hpp"
#include "game/world/animals/animal_shower_effects.hpp"
#include "game/world/animals/species_agents.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/building_settings.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/furniture.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/camera/camerapoint.hpp"
#include "game/world/camera/drag_threshold.hpp"
#include "game/world/camera/shadow_controller.hpp"
#include "game/world/camera/world_bounds.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"
#include "game/world/collectibles/foliage.hpp"
#include "game/world/minigames/minigame_settings.hpp"
#include "game/world/minigames/minigame_statemachine.hpp"
#include "game/world/owners/owner.hpp"
#include "game/world/shared/hidden_in_close_ups.hpp"
#include "game/world/shared/shared_condition.hpp"
#include "game/world/upgrades/building_actions.hpp"
#include "game/world/upgrades/building_statemachine.hpp"

namespace Nestwell {
namespace {

// The using directives stay inside the helpers because buildings and minigames each have a nested
// namespace called Statemachine. Here the name means that of the buildings, whose actions are
// added by a function of their own.
void RegisterBuildings(Engine::TypeRegistry& types) {
    using namespace GameLogic::World::Buildings;
    types.Add<BuildingSettings, EnclosureSettings, InteractableObjectSettings, BuildingDatabase>();
    types.Add<DefaultBuilding, Bathroom, Enclosure, Bowl, Dirt, InteractableObject>();
    types.Add<Statemachine::BuildingState, UpgradeState>();
    Statemachine::RegisterBuildingActions(types);
}

// Owners have no helper of their own and are added along with the animals. Each of the eight
// species needs two entries, an agent and a behaviour, so a new species has to be added to both
// lists.
void RegisterAnimals(Engine::TypeRegistry& types) {
    using namespace GameLogic::Animals;
    using namespace GameLogic::Animals::Behaviour;
    types.Add<AnimalSettings, AnimalDatabase, AnimalShowerEffects, OwnerSettings, OwnerDatabase>();
    types.Add<HamsterAgent, RatAgent, ChinchillaAgent, CatAgent, DogAgent, PonyAgent, DuckAgent, AlpacaAgent>();
    types.Add<HamsterBehaviour, RatBehaviour, ChinchillaBehaviour, CatBehaviour, DogBehaviour, PonyBehaviour,
              DuckBehaviour, AlpacaBehaviour>();
}

// Lists the four concrete states; their common base AbstractMinigameState is not among them.
void RegisterMinigames(Engine::TypeRegistry& types) {
    using namespace GameLogic::Minigames::Statemachine::States;
    types.Add<MinigameSettings, MinigameDatabase, StartState, MinigameState, FinishState, CancelState>();
}

}  // namespace

void RegisterWorld(Engine::Application& application) {
    Engine::TypeRegistry& types = application.Types();
    RegisterBuildings(types);
    RegisterAnimals(types);
    RegisterMinigames(types);
    types.Add<CollectiblesManager, Collectible, GameLogic::World::Foliage, GameLogic::World::HiddenInCloseUps>();
    types.Add<CameraController, Camerapoint, WorldBounds, ShadowController, Input::EventSystemDragTreshold>();
    // Written with its full namespace, because the condition's header lifts only its base types
    // into Nestwell.
    types.Add<GameLogic::Shared::Statemachine::Conditions::WaitForFinish>();
}

}  // namespace Nestwell
