/*
 * Adds the event system, the input module and the physics raycaster to the application's type
 * registry in a single call.
 */
#include "engine/pointer/module.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/pointer/input_module.hpp"
#include "engine/pointer/physics_raycaster.hpp"
#include "engine/pointer/pointer_event_system.hpp"

namespace Engine {

void RegisterPointer(Application& application) {
    application.Types().Add<PointerEventSystem, InputModule, PhysicsRaycaster>();
}

}  // namespace Engine
