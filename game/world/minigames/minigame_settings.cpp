/*
 * Ties the designers' minigame assets to the state machine framework and to the asset database.
 * The settings are themselves a controller that owns a graph, and the database names the one
 * minigame that enclosures use.
 */
#include "game/world/minigames/minigame_settings.hpp"

#include "engine/render/sprite.hpp"
#include "framework/foundation/database/database_holders.hpp"
#include "game/world/minigames/minigame_statemachine.hpp"

namespace Nestwell::GameLogic::Minigames {

void MinigameSettings::Describe(Engine::Type<MinigameSettings>& type) {
    // The id must not be empty, since the runtime manager recognizes a running minigame by it.
    type.Base<StateMachineController>()
        .Field("id", &MinigameSettings::id, Kavo::AssetVerifier::Attributes::VerifyNotNullOrEmpty())
        .Field("image", &MinigameSettings::image);
}

Kavo::StateMachine::GraphClasses MinigameSettings::Classes() const {
    using namespace Statemachine;
    return Kavo::StateMachine::GraphClasses::Of<MinigameStatemachine, States::MinigameState,
                                                Transitions::MinigameTransition, States::AbstractMinigameState>();
}

Engine::Handle<MinigameStatemachine> MinigameSettings::GetMinigameStatemachine() const {
    return Graph().As<MinigameStatemachine>();
}

void MinigameDatabase::Describe(Engine::Type<MinigameDatabase>& type) {
    type.Base<AbstractGenericObjectDatabase>().Field("enclosureMinigame", &MinigameDatabase::enclosureMinigame);
}

Engine::Handle<MinigameSettings> MinigameDatabase::EnclosureMinigame() {
    // The cast leaves nothing if the registered database is of another class, so callers have to
    // expect an empty handle.
    const auto database =
        Kavo::Database::RuntimeDatabaseManager::TryGetDatabase<MinigameSettings>().As<MinigameDatabase>();
    return database ? database->enclosureMinigame : nullptr;
}

}  // namespace Nestwell::GameLogic::Minigames
