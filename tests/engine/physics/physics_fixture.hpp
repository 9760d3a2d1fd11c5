#pragma once

#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/transform.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(Vector3(arg), Vector3(expected)) <= tolerance;
}

struct PhysicsTest : testing::Test {
    template <class T = Rigidbody>
    Handle<T> Spawn(std::string yaml) {
        return app.Spawn(std::move(yaml))->GetComponent<T>();
    }

    // Its top is at height 0.
    Handle<Collider> SpawnFloor() {
        return Spawn<Collider>("{name: Floor, BoxCollider: {size: [100, 1, 100], center: [0, -0.5, 0]}}");
    }

    Testing::TestApplication app;
};

}  // namespace Engine
