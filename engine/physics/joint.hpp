#pragma once

#include "engine/physics/body_state.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class Rigidbody;

// Ties the rigid body of its object to another, or to the world, as their transforms stand before its first step.
// Bodies that are tied do not collide with each other. A joint that breaks is destroyed.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    Handle<Rigidbody> connectedBody;
    // Both in the coordinates of the joint's own transform.
    Vector3 anchor;
    Vector3 axis = Axis::Right;
    float breakForce = Math::Infinity;
    float breakTorque = Math::Infinity;

protected:
    // How far it may turn about the axis, about the second axis, and about the one across both.
    virtual std::array<AngleRange, 3> Turns() const = 0;
    virtual Vector3 SecondAxis() const { return Axis::Up; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    JointState& RefreshedState();

    JointState state;
};

struct SoftJointLimit {
    static void Describe(Type<SoftJointLimit>& type);

    // In degrees.
    float limit = 0;
    float bounciness = 0;
    // How many degrees early to start watching the limit. Every value is met, since limits are watched all the time.
    float contactDistance = 0;
};

// The joint of a ragdoll: it twists about `axis`, and swings about `swingAxis` and about the axis across both.
class CharacterJoint : public Joint {
public:
    static void Describe(Type<CharacterJoint>& type);

    Vector3 swingAxis = Axis::Up;
    SoftJointLimit lowTwistLimit{-20};
    SoftJointLimit highTwistLimit{70};
    SoftJointLimit swing1Limit{40};
    SoftJointLimit swing2Limit{40};

private:
    std::array<AngleRange, 3> Turns() const override;
    Vector3 SecondAxis() const override { return swingAxis; }
};

// Turns freely about `axis`.
class HingeJoint : public Joint {
    std::array<AngleRange, 3> Turns() const override { return {{{.isLimited = false}}}; }
};

class FixedJoint : public Joint {
    std::array<AngleRange, 3> Turns() const override { return {}; }
};

}  // namespace Engine
