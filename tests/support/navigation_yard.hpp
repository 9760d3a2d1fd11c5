#pragma once

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/transform.hpp"
#include "tests/support/test_application.hpp"

namespace Testing {

// A box that is part of the navigation mesh. `surface` goes between braces.
inline Engine::Handle<Engine::SceneObject> SpawnBlock(TestApplication& app, Engine::Vector3 center,
                                                      Engine::Vector3 size, std::string_view surface = "") {
    return app.Spawn(fmt::format(
        "{{position: [{}, {}, {}], scale: [{}, {}, {}], MeshHolder: {{mesh: Cube}}, NavMeshSurface: {{{}}}}}", center.x,
        center.y, center.z, size.x, size.y, size.z, surface));
}

// 20 by 20 metres round the origin.
inline Engine::Handle<Engine::SceneObject> SpawnYard(TestApplication& app) {
    return SpawnBlock(app, {0, -0.5f, 0}, {20, 1, 20});
}

// Across the yard at z = 0, with a way round it at the right only.
inline Engine::Handle<Engine::SceneObject> SpawnWall(TestApplication& app) {
    return SpawnBlock(app, {-3, 1, 0}, {14, 2, 1});
}

inline Engine::Handle<Engine::NavMeshAgent> SpawnAgent(TestApplication& app, Engine::Vector3 position,
                                                       std::string_view settings = "") {
    const auto object = app.Spawn(fmt::format("{{NavMeshAgent: {{{}}}}}", settings));
    object->GetTransform().SetPosition(position);
    return object->GetComponent<Engine::NavMeshAgent>();
}

}  // namespace Testing
