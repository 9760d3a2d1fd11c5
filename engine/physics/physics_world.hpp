#pragma once

#include "engine/physics/collision.hpp"
#include "engine/physics/contact_reporter.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/solver.hpp"

namespace Engine {

// Joins the scene's 3-D components to the solver. While there is no body, there is no solver and a step does nothing.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();

    Vector3 gravity{0, -9.81f, 0};
    // The enabled ones.
    std::vector<Handle<Collider>> colliders;
    std::vector<Handle<Rigidbody>> bodies;
    std::vector<Handle<Joint>> joints;

private:
    using Reporter = ContactReporter<Collider, Collision>;

    void Step();
    std::vector<Solver::Contact> Simulate(float deltaTime);
    void PutBody(Rigidbody& body, float deltaTime);
    void Interpolate();
    Reporter::Overlaps FindOverlaps() const;

    std::unique_ptr<Solver> solver;
    Reporter reporter;
};

}  // namespace Engine
