/*
 * Registers the game with the engine: RegisterGame enters the model's types in the application's
 * type registry, then calls on the world and the services to do their part.
 */
#include "game/module.hpp"

#include "engine/core/type_registry.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/player/player_record.hpp"
#include "game/model/quests/quest_tokens.hpp"
#include "game/model/tutorial/tutorial_behaviour.hpp"
#include "game/services/module.hpp"
#include "game/world/module.hpp"

namespace Nestwell {
namespace {

// The types are grouped by subject, one Add call to a group. A goal that has a record type of its
// own is listed together with it.
void RegisterModel(Engine::TypeRegistry& types) {
    using namespace GameLogic::Quests::Tokens;
    types.Add<GameSettings, PlayerRecord>();
    types.Add<ItemSettings, ItemDatabase, CoinComponent, FoodComponent, TreatComponent, ModelComponent>();
    types.Add<MissionSettings, MissionDatabase>();
    types.Add<QuestSettings, QuestChain, QuestDatabase, FloatToken, IntToken, StringToken>();
    types.Add<CollectibleGoal, EnclosureGoal, InteractionGoal, MinigameGoal, MissionGoal, PlayerGoal>();
    types.Add<SatisfactionGoal, SatisfactionGoalRecord, UpgradeGoal, UpgradeGoalRecord>();
    types.Add<TutorialStatemachineController, TutorialState, TutorialDatabase, TutorialBehaviour>();
}

}  // namespace

// The world receives the whole application, while the model and the services get only its type
// registry.
void RegisterGame(Engine::Application& application) {
    RegisterModel(application.Types());
    RegisterWorld(application);
    RegisterServices(application.Types());
}

}  // namespace Nestwell
