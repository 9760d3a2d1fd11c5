/*
 * Turns the settings of a joint component into the state that the solver takes, and keeps the
 * world's list of joints to the enabled ones. PhysicsWorld asks for that state anew in each step,
 * so a changed anchor, axis or limit counts from the next step on, and it reads afterwards whether
 * the joint broke. The subclasses supply the second axis and the ranges of turning.
 */
#include "engine/physics/joint.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sane.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

AngleRange EitherWay(const SoftJointLimit& swing) { return {-swing.limit, swing.limit, swing.bounciness}; }

// Its x is `first`, and its y is as near to `second` as it can be.
Quaternion FrameAlong(Vector3 first, Vector3 second) {
    // Right and up give z = (0, 0, 1) and so no turn at all. If `second` is zero or parallel to x,
    // the cross product vanishes, and any frame with the right x will do.
    const Vector3 x = first == Vector3() ? Axis::Right : first;
    const Vector3 z = Normalized(Cross(x, second));
    return z == Vector3() ? FromToRotation(Axis::Right, x) : LookRotation(z, Cross(z, x));
}

}  // namespace

void Joint::Describe(Type<Joint>& type) {
    type.Base<Component>()
        .Requires<Rigidbody>()
        .Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("breakForce", &Joint::breakForce)
        .Field("breakTorque", &Joint::breakTorque);
}

JointState& Joint::RefreshedState() {
    // A Pose has no scale, so the anchor must be scaled beforehand.
    const Pose frame{anchor * GetTransform().LossyScale(),
                     FrameAlong(Sane::Direction(axis), Sane::Direction(SecondAxis()))};
    const bool isConnected = connectedBody && connectedBody->IsActiveAndEnabled();
    const Pose holder = isConnected ? PoseOf(connectedBody->GetTransform()) : Pose();
    // The same frame twice: as seen from this body, then from the holder, where an empty Pose
    // stands for the world. With the body at height 2, the anchor 1 above it and the holder at
    // height 5, the second lies at -2.
    return state = {frame, Inverse(holder) * PoseOf(GetTransform()) * frame, Turns(), breakForce, breakTorque};
}

void Joint::OnEnable() { Service<PhysicsWorld>().joints.push_back(this); }
void Joint::OnDisable() { std::erase(Service<PhysicsWorld>().joints, this); }

void SoftJointLimit::Describe(Type<SoftJointLimit>& type) {
    type.Field("limit", &SoftJointLimit::limit)
        .Field("bounciness", &SoftJointLimit::bounciness)
        .Field("contactDistance", &SoftJointLimit::contactDistance);
}

void CharacterJoint::Describe(Type<CharacterJoint>& type) {
    type.Base<Joint>()
        .Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit);
}

std::array<AngleRange, 3> CharacterJoint::Turns() const {
    // The twist is one range with one bounciness, so the livelier of its two ends decides.
    const float bounciness = std::max(lowTwistLimit.bounciness, highTwistLimit.bounciness);
    return {AngleRange{lowTwistLimit.limit, highTwistLimit.limit, bounciness}, EitherWay(swing1Limit),
            EitherWay(swing2Limit)};
}

}  // namespace Engine
