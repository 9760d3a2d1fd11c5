/*
 * Puts the game together on top of the engine and loads the scene it opens with. The Kavo
 * framework's modules go into the application before the game's own, which are built on them. Both
 * functions need the engine to be registered first, since the second one asks for the engine's
 * content and scene services.
 */
#include "app/modules.hpp"

#include "engine/assets/content.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/actions/module.hpp"
#include "framework/devconsole/module.hpp"
#include "framework/foundation/module.hpp"
#include "framework/interface/module.hpp"
#include "framework/media/module.hpp"
#include "framework/platform/module.hpp"
#include "framework/statemachine/module.hpp"
#include "game/actions/module.hpp"
#include "game/console/module.hpp"
#include "game/module.hpp"
#include "game/screens/module.hpp"

namespace Nestwell {

void RegisterModules(Engine::Application& application) {
    Kavo::RegisterFoundation(application);
    Kavo::RegisterPlatform(application);
    Kavo::RegisterMedia(application);
    Kavo::RegisterInterface(application);
    Kavo::RegisterStateMachine(application);
    Kavo::RegisterActions(application);
    Kavo::RegisterDeveloperConsole(application);
    RegisterGame(application);
    RegisterScreens(application);
    RegisterGameActions(application);
    RegisterConsolePages(application);
}

bool LoadFirstScene() {
    const std::vector<std::string>& scenes = Engine::Service<Engine::Content>().Project().scenes;
    // The empty check comes first, as front() on an empty list is undefined.
    return !scenes.empty() && Engine::Service<Engine::Scenes>().Load(scenes.front());
}

}  // namespace Nestwell
