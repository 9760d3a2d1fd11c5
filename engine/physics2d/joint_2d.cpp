/*
 * Keeps enabled joints in the list of PhysicsWorld2D and rebuilds the solver's view of a joint
 * from its fields on request.
 */
#include "engine/physics2d/joint_2d.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/physics2d/physics_world_2d.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

void Joint2D::Describe(Type<Joint2D>& type) {
    type.Base<Component>()
        .Requires<Rigidbody2D>()
        .Field("connectedBody", &Joint2D::connectedBody)
        .Field("anchor", &Joint2D::anchor)
        .Field("breakForce", &Joint2D::breakForce)
        .Field("breakTorque", &Joint2D::breakTorque);
}

JointState2D& Joint2D::RefreshedState() {
    // Replaces the whole state, so isBroken goes back to false. An anchor of (1, 0) at scale 2
    // becomes (2, 0).
    return state = {anchor * Vector2(GetTransform().LossyScale()), Turns(), breakForce, breakTorque};
}

void Joint2D::OnEnable() { Service<PhysicsWorld2D>().joints.push_back(this); }
void Joint2D::OnDisable() { std::erase(Service<PhysicsWorld2D>().joints, this); }

}  // namespace Engine
