#pragma once

#include "engine/physics2d/body_state_2d.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class Rigidbody2D;

// Ties the 2-D body of its object to another, or to the world, as the two stand at the joint's first physics step.
// Bodies that are tied do not collide with each other. A joint that breaks is destroyed.
class Joint2D : public Component {
public:
    static void Describe(Type<Joint2D>& type);

    Handle<Rigidbody2D> connectedBody;
    // In the coordinates of the joint's own transform.
    Vector2 anchor;
    float breakForce = Math::Infinity;
    float breakTorque = Math::Infinity;

protected:
    virtual bool Turns() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    JointState2D& RefreshedState();

    JointState2D state;
};

// Turns freely about `anchor`.
class HingeJoint2D : public Joint2D {
    bool Turns() const override { return true; }
};

class FixedJoint2D : public Joint2D {
    bool Turns() const override { return false; }
};

}  // namespace Engine
