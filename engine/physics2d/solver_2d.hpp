#pragma once

#include <memory>
#include <vector>

#include "engine/physics/roster.hpp"
#include "engine/physics2d/body_state_2d.hpp"

namespace Engine {

// Moves bodies with Box2D. Before each step it is told everything that takes part; what is left out is dropped.
class Solver2D {
public:
    struct Part {
        Identity id;
        Shape2D shape;
        float friction = 0;
        float bounciness = 0;
        std::int32_t layerBit = 0;
        std::int32_t collidesWith = 0;
    };

    // `normal` leads from b to a, and `relativeVelocity` is that of b as a saw it before the step.
    struct Contact {
        Identity a;
        Identity b;
        Vector2 point;
        Vector2 normal;
        Vector2 relativeVelocity;
        float separation = 0;
        float normalImpulse = 0;
        float tangentImpulse = 0;
    };

    Solver2D();
    ~Solver2D();

    // The state must last until the step, which writes to it. The parts are in the body's own coordinates.
    void PutBody(Identity id, BodyState2D& state, std::vector<Part> parts);
    void PutObstacle(const Part& part);
    // After its bodies. Without the connected one it holds on to the world.
    void PutJoint(Identity id, JointState2D& state, Identity body, Identity connectedBody);

    std::vector<Contact> Step(float deltaTime, Vector2 gravity);

private:
    class World;
    std::unique_ptr<World> world;
};

}  // namespace Engine
