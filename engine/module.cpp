/*
 * Sets up the engine on an application, scene part first. Register then calls each subsystem's own
 * function in a fixed sequence and adds the GUI skin type last. The application passed in holds
 * all the results; nothing is kept here.
 */
#include "engine/module.hpp"

#include "engine/animation/module.hpp"
#include "engine/audio/module.hpp"
#include "engine/core/application.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/gui/gui_skin.hpp"
#include "engine/navigation/module.hpp"
#include "engine/particles/module.hpp"
#include "engine/physics/module.hpp"
#include "engine/physics2d/module.hpp"
#include "engine/pointer/module.hpp"
#include "engine/render/module.hpp"
#include "engine/scene/component_scheduler.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/module.hpp"

namespace Engine {
namespace {

// The scene types are added before the scene services are requested. The returned services are
// dropped, since the calls are made only to have them started.
void RegisterScene(Application& application) {
    application.Types().Add<SceneObject, Transform>();
    application.Service<Scenes>();
    application.Service<ComponentScheduler>();
    application.Service<RoutineScheduler>();
}

}  // namespace

// The scene types and services are in place before a subsystem registers, so code added here can
// count on them.
void Register(Application& application) {
    RegisterScene(application);
    RegisterRender(application);
    RegisterParticles(application);
    RegisterAnimation(application);
    RegisterAudio(application);
    RegisterPointer(application);
    RegisterPhysics(application);
    RegisterPhysics2D(application);
    RegisterNavigation(application);
    RegisterInterface(application);
    application.Types().Add<GuiSkin>();
}

}  // namespace Engine
