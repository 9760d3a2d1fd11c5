/*
 * Declares the model's types without defining them, so that headers can name them and avoid
 * including one another. A declaration is enough for a pointer, a reference or a shared_ptr
 * member; creating an object, calling its methods, deriving from it or holding it by value needs
 * the header that defines it. The second half lifts the types out of their nested namespaces into
 * Nestwell. A new type needs both a declaration in its namespace and, for the short name, a
 * using-declaration after it. Two types with the same short name can't both be lifted, since the
 * names would clash.
 */
#pragma once

#include "game/world/fwd.hpp"

namespace Engine {
class SceneObject;
// Lets GameSettings declare its icon handles in the header, while game_settings.cpp includes the
// real definition.
class Sprite;
}  // namespace Engine

namespace Kavo::Audio {
// Named by the pet settings' audio handles, again with the full header included in the .cpp file.
class AudioObject;
}

// The model's types. Their namespaces are part of the saved game; within Nestwell their short names will do.
namespace Nestwell {

namespace Database {
// Within Nestwell a plain `Database::` finds this namespace, so the framework's own has to be
// written out as Kavo::Database. The reference types are kept by value in lists, as in
// GuestList::References, and such code must include record_ref.hpp; the declaration alone won't
// do.
class AnimalRecordRef;
class BuildingRecordRef;
class EnclosureRecordRef;
class ItemRecordRef;
class MissionRecordRef;
class QuestRecordRef;
class AnimalRuntimeDatabase;
class AnimalSettingsRuntimeDatabase;
class BuildingRuntimeDatabase;
class ItemRuntimeDatabase;
class MissionRuntimeDatabase;
class QuestRuntimeDatabase;
class TutorialRuntimeDatabase;
}  // namespace Database

namespace GameLogic {
class AbstractStatemachineRecord;
class GameSettings;
}  // namespace GameLogic

namespace GameLogic::Items {
// A declaration tells nothing of base classes. Converting a pointer to one of these into a pointer
// to its base compiles only where the full definition is included.
class AbstractItemComponent;
class CoinComponent;
class FoodComponent;
class ModelComponent;
class TreatComponent;
class ItemDatabase;
class ItemRecord;
class ItemSettings;
class WeightedRandomItemSettings;
}  // namespace GameLogic::Items

namespace GameLogic::Missions {
// An enum class declared without its values has int as its underlying type, so it can already be
// passed and returned by value. Naming one of its values still needs the definition, which must
// keep int as the underlying type.
enum class MissionAcceptResult;
enum class MissionFinishError;
class MissionDatabase;
class MissionManager;
class MissionRecord;
class MissionSettings;
class ToldOffers;
}  // namespace GameLogic::Missions

namespace GameLogic::Player {
enum class CycleDayError;
enum class UpgradeError;
class AbstractPlayer;
class GameSession;
// Enough for the player events, which carry a plain IPlayer pointer. Code that calls the player
// through it must include the interface.
class IPlayer;
class LocalPlayer;
class PlayerRecord;
class SaveBatch;
}  // namespace GameLogic::Player

namespace GameLogic::Quests {
class QuestChain;
class QuestController;
class QuestDatabase;
class QuestManager;
class QuestProgress;
class QuestSettings;
}  // namespace GameLogic::Quests

namespace GameLogic::Quests::Controller {
class IQuestGoalController;
}  // namespace GameLogic::Quests::Controller

namespace GameLogic::Quests::Goals {
class AbstractQuestGoal;
class CollectibleGoal;
class EnclosureGoal;
class InteractionGoal;
class MinigameGoal;
class MissionGoal;
class PlayerGoal;
class SatisfactionGoal;
class UpgradeGoal;
}  // namespace GameLogic::Quests::Goals

namespace GameLogic::Quests::Records {
class QuestGoalRecord;
// The quest events hold it by shared_ptr. That works with a declaration alone, even for destroying
// the pointer, because the deleter is fixed where the pointer is first made; a unique_ptr with its
// default deleter would need the full type there.
class QuestRecord;
class SatisfactionGoalRecord;
class UpgradeGoalRecord;
}  // namespace GameLogic::Quests::Records

namespace GameLogic::Quests::Tokens {
class AbstractToken;
}  // namespace GameLogic::Quests::Tokens

namespace GameLogic::Tutorial {
class TutorialBehaviour;
class TutorialController;
class TutorialDatabase;
class TutorialManager;
class TutorialRecord;
class TutorialRuntime;
class TutorialState;
class TutorialStatemachine;
class TutorialStatemachineController;
}  // namespace GameLogic::Tutorial

using Database::AnimalRecordRef;
using Database::AnimalRuntimeDatabase;
using Database::AnimalSettingsRuntimeDatabase;
using Database::BuildingRecordRef;
using Database::BuildingRuntimeDatabase;
using Database::EnclosureRecordRef;
using Database::ItemRecordRef;
using Database::ItemRuntimeDatabase;
using Database::MissionRecordRef;
using Database::MissionRuntimeDatabase;
using Database::QuestRecordRef;
using Database::QuestRuntimeDatabase;
using Database::TutorialRuntimeDatabase;
using GameLogic::AbstractStatemachineRecord;
using GameLogic::GameSettings;
using GameLogic::Items::AbstractItemComponent;
using GameLogic::Items::CoinComponent;
using GameLogic::Items::FoodComponent;
using GameLogic::Items::ItemDatabase;
using GameLogic::Items::ItemRecord;
using GameLogic::Items::ItemSettings;
using GameLogic::Items::ModelComponent;
using GameLogic::Items::TreatComponent;
using GameLogic::Items::WeightedRandomItemSettings;
using GameLogic::Missions::MissionAcceptResult;
using GameLogic::Missions::MissionDatabase;
using GameLogic::Missions::MissionFinishError;
using GameLogic::Missions::MissionManager;
using GameLogic::Missions::MissionRecord;
using GameLogic::Missions::MissionSettings;
using GameLogic::Missions::ToldOffers;
using GameLogic::Player::AbstractPlayer;
using GameLogic::Player::CycleDayError;
using GameLogic::Player::GameSession;
using GameLogic::Player::IPlayer;
using GameLogic::Player::LocalPlayer;
using GameLogic::Player::PlayerRecord;
using GameLogic::Player::SaveBatch;
using GameLogic::Player::UpgradeError;
using GameLogic::Quests::QuestChain;
using GameLogic::Quests::QuestController;
using GameLogic::Quests::QuestDatabase;
using GameLogic::Quests::QuestManager;
using GameLogic::Quests::QuestProgress;
using GameLogic::Quests::QuestSettings;
using GameLogic::Quests::Controller::IQuestGoalController;
using GameLogic::Quests::Goals::AbstractQuestGoal;
using GameLogic::Quests::Goals::CollectibleGoal;
using GameLogic::Quests::Goals::EnclosureGoal;
using GameLogic::Quests::Goals::InteractionGoal;
using GameLogic::Quests::Goals::MinigameGoal;
using GameLogic::Quests::Goals::MissionGoal;
using GameLogic::Quests::Goals::PlayerGoal;
using GameLogic::Quests::Goals::SatisfactionGoal;
using GameLogic::Quests::Goals::UpgradeGoal;
using GameLogic::Quests::Records::QuestGoalRecord;
using GameLogic::Quests::Records::QuestRecord;
using GameLogic::Quests::Records::SatisfactionGoalRecord;
using GameLogic::Quests::Records::UpgradeGoalRecord;
using GameLogic::Quests::Tokens::AbstractToken;
using GameLogic::Tutorial::TutorialBehaviour;
using GameLogic::Tutorial::TutorialController;
using GameLogic::Tutorial::TutorialDatabase;
using GameLogic::Tutorial::TutorialManager;
using GameLogic::Tutorial::TutorialRecord;
using GameLogic::Tutorial::TutorialRuntime;
using GameLogic::Tutorial::TutorialState;
using GameLogic::Tutorial::TutorialStatemachine;
using GameLogic::Tutorial::TutorialStatemachineController;

}  // namespace Nestwell
