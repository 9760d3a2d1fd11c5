/*
 * Gives the 3D physics tests a running application and spawns scene objects from YAML, handing
 * back the one component a test works with.
 */
#pragma once

#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/transform.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {

struct PhysicsTest : testing::Test {
    template <class T = Rigidbody>
    Handle<T> Spawn(std::string yaml) {
        return app.Spawn(std::move(yaml))->GetComponent<T>();
    }

    // Its top is at height 0.
    Handle<Collider> SpawnFloor() {
        // The box is 1 high and centred at -0.5.
        return Spawn<Collider>("{name: Floor, BoxCollider: {size: [100, 1, 100], center: [0, -0.5, 0]}}");
    }

    Testing::TestApplication app;
};

}  // namespace Engine
