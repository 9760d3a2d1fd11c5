/*
 * Takes the application's type registry and hands it to the register function of one group of
 * actions or conditions after another; a further group stays unknown to the registry until it gets
 * a call here.
 */
#include "game/actions/module.hpp"

#include "engine/core/application.hpp"
#include "game/actions/groups.hpp"

namespace Nestwell {

void RegisterGameActions(Engine::Application& application) {
    using namespace GameActions;
    Engine::TypeRegistry& types = application.Types();
    RegisterMinigameFlowActions(types);
    RegisterMinigameAnimalActions(types);
    RegisterMinigameEnclosureActions(types);
    RegisterMinigameInputActions(types);
    RegisterMinigameConditions(types);
    RegisterTutorialActions(types);
    RegisterCameraActions(types);
    RegisterWorldActions(types);
    RegisterPlayerActions(types);
    RegisterInterfaceActions(types);
    RegisterSharedConditions(types);
}

}  // namespace Nestwell
