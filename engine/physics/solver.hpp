#pragma once

#include <vector>

#include "engine/physics/body_state.hpp"
#include "engine/physics/roster.hpp"
#include "engine/physics/shape.hpp"

namespace Engine {

// Moves bodies with Bullet. Before each step it is told everything that takes part; what is left out is dropped.
class Solver {
public:
    struct Part {
        Identity id;
        Shape shape;
        float friction = 0;
        float bounciness = 0;
        bool smoothsSpheres = false;
    };

    // `normal` leads from b to a, and `relativeVelocity` is that of b as a saw it before the step.
    struct Contact {
        Identity a;
        Identity b;
        Vector3 point;
        Vector3 normal;
        Vector3 relativeVelocity;
        float separation = 0;
        float impulse = 0;
    };

    Solver();
    ~Solver();

    // The state must last until the step, which writes to it. The parts are in the body's own coordinates.
    void PutBody(Identity id, BodyState& state, std::vector<Part> parts);
    // Nothing pushes an obstacle. One that `travels` to its new pose carries bodies along; any other just appears
    // there.
    void PutObstacle(const Part& part, bool travels);
    // After the bodies. With no connected body it holds on to the world.
    void PutJoint(Identity id, JointState& state, Identity body, Identity connectedBody);

    std::vector<Contact> Step(float deltaTime, Vector3 gravity);

    // For a mass of 1, spread evenly over the shapes.
    static MassDistribution Distribute(std::span<const Shape> shapes);

private:
    class World;
    std::unique_ptr<World> world;
};

}  // namespace Engine
