/*
 * Lets headers name the world's types without including their definitions, which keeps include
 * cycles out. Each type is first declared in the namespace that owns it, then a using-declaration
 * lifts its name into Nestwell, where lookup from any nested namespace ends up unless a nearer
 * name hides it. A new type needs both entries, in that order, and a short name that no other type
 * here has.
 */
#pragma once

// The world's types, declared in their own namespaces and usable anywhere in Nestwell by their short names.

namespace Nestwell::Camera {
class CameraController;
// The namespace must match the one around the definition; a declaration elsewhere would name a
// different type that is never defined.
class ShadowController;
}  // namespace Nestwell::Camera

namespace Nestwell::GameLogic::Agent {
// A scoped enum declared without an underlying type uses int, so its size is known and it can be
// stored by value from here on. Its definition may not choose another type, and its enumerators
// need the full header.
enum class Gender;
class IAgent;
class IAgentController;
class IAgentRecord;
}  // namespace Nestwell::GameLogic::Agent

namespace Nestwell::GameLogic::Animals {
enum class AnimalType;
// Declared as a struct where its neighbours are classes. The language lets the two mix, but MSVC
// puts the keyword into linker names, so it should agree with the definition.
struct AnimalAttributes;
class AbstractAnimalAgent;
class AnimalController;
class AnimalDatabase;
class AnimalManager;
// The short name matters in minigame_action.cpp: there Actions has an Animals namespace of its
// own, which hides this one, so Animals::AnimalRecord would not be found.
class AnimalRecord;
class AnimalSettings;
class AnimalSettingsRecord;
class AnimalShowerEffects;
}  // namespace Nestwell::GameLogic::Animals

namespace Nestwell::GameLogic::Owner {
enum class OwnerType;
class OwnerDatabase;
class OwnerRecord;
class OwnerSettings;
}  // namespace Nestwell::GameLogic::Owner

namespace Nestwell::GameLogic::Minigames {
// A shared_ptr to it can be declared with this line alone; calling it or casting it dynamically
// takes the full definition.
class IMinigameTarget;
class MinigameDatabase;
class MinigameRuntimeManager;
class MinigameSettings;
}  // namespace Nestwell::GameLogic::Minigames

namespace Nestwell::GameLogic::Minigames::Statemachine {
// This namespace and the one under Buildings are both called Statemachine, so the qualified
// using-declarations below tell them apart by their parent.
class MinigameRuntime;
class MinigameRuntimeBehaviour;
class MinigameStatemachine;
}  // namespace Nestwell::GameLogic::Minigames::Statemachine

namespace Nestwell::GameLogic::World {
class Camerapoint;
// Enough for the manager's header to hold handles to it; the manager's source includes the
// definition before it calls UpdateData.
class Collectible;
class CollectibleRecord;
class CollectiblesManager;
// Enough for the reference in CollectibleRecord's constructor, but not for the manager's vector
// member, whose header therefore includes the definition.
class Spawnpoint;
class WorldBounds;
}  // namespace Nestwell::GameLogic::World

namespace Nestwell::GameLogic::World::Buildings {
enum class BowlState;
enum class DragTargetType;
class AbstractBuilding;
class Bathroom;
class Bowl;
class BuildingController;
class BuildingDatabase;
class BuildingManager;
class BuildingRecord;
class BuildingSettings;
class Enclosure;
class EnclosureController;
class EnclosureRecord;
class EnclosureSettings;
class IEnclosureDragTarget;
class InteractableObject;
class InteractableObjectController;
class InteractableObjectRecord;
class InteractableObjectSettings;
}  // namespace Nestwell::GameLogic::World::Buildings

namespace Nestwell::GameLogic::World::Buildings::Statemachine {
class BuildingRuntime;
class BuildingStatemachine;
class UpgradeState;
class UpgradeStateRecord;
}  // namespace Nestwell::GameLogic::World::Buildings::Statemachine

namespace Nestwell {

using Camera::CameraController;
using Camera::ShadowController;
using GameLogic::Agent::Gender;
using GameLogic::Agent::IAgent;
using GameLogic::Agent::IAgentController;
using GameLogic::Agent::IAgentRecord;
using GameLogic::Animals::AbstractAnimalAgent;
using GameLogic::Animals::AnimalAttributes;
using GameLogic::Animals::AnimalController;
using GameLogic::Animals::AnimalDatabase;
using GameLogic::Animals::AnimalManager;
using GameLogic::Animals::AnimalRecord;
using GameLogic::Animals::AnimalSettings;
using GameLogic::Animals::AnimalSettingsRecord;
using GameLogic::Animals::AnimalShowerEffects;
using GameLogic::Animals::AnimalType;
using GameLogic::Minigames::IMinigameTarget;
using GameLogic::Minigames::MinigameDatabase;
using GameLogic::Minigames::MinigameRuntimeManager;
using GameLogic::Minigames::MinigameSettings;
using GameLogic::Minigames::Statemachine::MinigameRuntime;
using GameLogic::Minigames::Statemachine::MinigameRuntimeBehaviour;
using GameLogic::Minigames::Statemachine::MinigameStatemachine;
using GameLogic::Owner::OwnerDatabase;
using GameLogic::Owner::OwnerRecord;
using GameLogic::Owner::OwnerSettings;
using GameLogic::Owner::OwnerType;
using GameLogic::World::Camerapoint;
using GameLogic::World::Collectible;
using GameLogic::World::CollectibleRecord;
using GameLogic::World::CollectiblesManager;
using GameLogic::World::Spawnpoint;
using GameLogic::World::WorldBounds;
using GameLogic::World::Buildings::AbstractBuilding;
using GameLogic::World::Buildings::Bathroom;
using GameLogic::World::Buildings::Bowl;
using GameLogic::World::Buildings::BowlState;
using GameLogic::World::Buildings::BuildingController;
using GameLogic::World::Buildings::BuildingDatabase;
using GameLogic::World::Buildings::BuildingManager;
using GameLogic::World::Buildings::BuildingRecord;
using GameLogic::World::Buildings::BuildingSettings;
using GameLogic::World::Buildings::DragTargetType;
using GameLogic::World::Buildings::Enclosure;
using GameLogic::World::Buildings::EnclosureController;
using GameLogic::World::Buildings::EnclosureRecord;
using GameLogic::World::Buildings::EnclosureSettings;
using GameLogic::World::Buildings::IEnclosureDragTarget;
using GameLogic::World::Buildings::InteractableObject;
using GameLogic::World::Buildings::InteractableObjectController;
using GameLogic::World::Buildings::InteractableObjectRecord;
using GameLogic::World::Buildings::InteractableObjectSettings;
using GameLogic::World::Buildings::Statemachine::BuildingRuntime;
using GameLogic::World::Buildings::Statemachine::BuildingStatemachine;
using GameLogic::World::Buildings::Statemachine::UpgradeState;
using GameLogic::World::Buildings::Statemachine::UpgradeStateRecord;

}  // namespace Nestwell
