/*
 * Adds the settings, surface, link, obstacle and agent types of navigation to the application's
 * type registry.
 */
#include "engine/navigation/module.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"

namespace Engine {

void RegisterNavigation(Application& application) {
    application.Types().Add<NavMeshSettings, NavMeshSurface, OffMeshLink, NavMeshObstacle, NavMeshAgent>();
}

}  // namespace Engine
