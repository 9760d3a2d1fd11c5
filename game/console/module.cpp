/*
 * Registers the console's page types with the application; a page left out of the list is not
 * registered here.
 */
#include "game/console/module.hpp"

#include "engine/core/type_registry.hpp"
#include "game/console/pages.hpp"

namespace Nestwell {

void RegisterConsolePages(Engine::Application& application) {
    using namespace Console;
    application.Types()
        .Add<AchievementsConsole, AnimalsConsole, GeneralConsole, VeyraConsole, InventoryConsole, PlayerConsole,
             QuestsConsole>();
}

}  // namespace Nestwell
