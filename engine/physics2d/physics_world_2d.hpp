#pragma once

#include "engine/physics/contact_reporter.hpp"
#include "engine/physics2d/joint_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/physics2d/solver_2d.hpp"

namespace Engine {

// Joins the scene's 2-D components to the solver. While there is no body, there is no solver and a step does nothing.
class PhysicsWorld2D : public Tracked {
public:
    using Reporter = ContactReporter<Collider2D, Collision2D>;

    PhysicsWorld2D();

    const Reporter& Contacts() const { return reporter; }

    Vector2 gravity{0, -9.81f};
    // For each layer, the bits of the layers that it passes through.
    std::array<std::int32_t, LayerCount> ignoredLayers{};
    // The enabled ones.
    std::vector<Handle<Collider2D>> colliders;
    std::vector<Handle<Rigidbody2D>> bodies;
    std::vector<Handle<Joint2D>> joints;

private:
    void Step();
    std::vector<Solver2D::Contact> Simulate(float deltaTime);
    void Interpolate();

    std::unique_ptr<Solver2D> solver;
    Reporter reporter;
};

}  // namespace Engine
