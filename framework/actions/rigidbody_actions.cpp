/*
 * Registers state machine functions that work on a 3D rigid body: forces and moves, readers,
 * writers and sweeps. All of them hang on one family whose base action finds the body component on
 * its scene object. Settings are matched to the bound function by position, inputs to its
 * parameters and outputs to what it returns, so the order in each declaration must follow the
 * signature. Most functions bind a member directly; the constraints reader and the sweeps use
 * lambdas to wrap their results.
 */
#include "engine/physics/hit_list.hpp"
#include "engine/physics/rigidbody.hpp"
#include "framework/actions/families.hpp"
#include "framework/actions/scene_object_action.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Body = Engine::Rigidbody;
using Engine::Quaternion;
using Engine::QueryTriggerInteraction;
using Engine::Vector3;
using AbstractRigidbodyAction = SceneComponentAction<Body, Lookup::Cached>;
using BodyFamily = Family<AbstractRigidbodyAction>;

void DeclareForces(const BodyFamily& body) {
    // Shared by the declarations below, which keeps setting names and types the same from one
    // function to the next.
    const In<Vector3> force("force"), torque("torque");
    const Plain<Engine::ForceMode> mode("forceMode");
    // Declares its own float force, because an explosion has a strength and a center but no single
    // direction; the shared vector of the same name does not fit here. It is also the one function
    // tagged NextPhysicsStepOnly instead of NextPhysicsStep.
    body.Function("AddExplosionForce", In<float>("force"), In<Vector3>("explosionPosition"),
                  In<float>("explosionRadius"), In<float>("upwardsModifier"), mode, NextPhysicsStepOnly,
                  &Body::AddExplosionForce);
    body.Function("AddForce", force, mode, NextPhysicsStep, &Body::AddForce);
    body.Function("AddForceAtPosition", force, In<Vector3>("position"), mode, NextPhysicsStep,
                  &Body::AddForceAtPosition);
    body.Function("AddRelativeForce", force, mode, NextPhysicsStep, &Body::AddRelativeForce);
    body.Function("AddRelativeTorque", torque, mode, NextPhysicsStep, &Body::AddRelativeTorque);
    body.Function("AddTorque", torque, mode, NextPhysicsStep, &Body::AddTorque);
    // Both moves wait for NextUpdate and take no force mode, since they give a target pose rather
    // than a push.
    body.Function("MovePosition", In<Vector3>("position"), NextUpdate, &Body::MovePosition);
    body.Function("MoveRotation", In<Quaternion>("rotation"), NextUpdate, &Body::MoveRotation);
}

// Each reader returns one value into one output. Those for position, rotation, velocity and world
// center of mass are tagged EveryFrame, so they can follow a moving body; the rest are declared
// without it.
void DeclareReaders(const BodyFamily& body) {
    body.Function("GetAngularDrag", Out<float>("angularDrag"), &Body::AngularDrag);
    body.Function("GetAngularVelocity", Out<Vector3>("angularVelocity"), &Body::AngularVelocity);
    body.Function("GetCenterOfMass", Out<Vector3>("centerOfMass"), &Body::CenterOfMass);
    // Takes an input as well as an output: the position goes in as the argument, and the returned
    // point fills closestPoint.
    body.Function("GetClosestPointOnBounds", In<Vector3>("position"), Out<Vector3>("closestPoint"),
                  &Body::ClosestPointOnBounds);
    // Wrapped by hand because the output is an AnyInstance, while the body returns its own
    // constraints type.
    body.Function("GetConstraints", Out<AnyInstance>("constraints"),
                  [](Body& target) { return AnyInstance::Of(target.Constraints()); });
    body.Function("GetDetectCollisions", Out<bool>("detectCollisions"), &Body::DetectCollisions);
    body.Function("GetDrag", Out<float>("drag"), &Body::Drag);
    body.Function("GetFreezeRotation", Out<bool>("freezeRotation"), &Body::FreezeRotation);
    body.Function("GetInertiaTensor", Out<Vector3>("inertiaTensor"), &Body::InertiaTensor);
    body.Function("GetInertiaTensorRotation", Out<Quaternion>("inertiaTensorRotation"), &Body::InertiaTensorRotation);
    body.Function("GetIsKinematic", Out<bool>("isKinematic"), &Body::IsKinematic);
    body.Function("GetMass", Out<float>("mass"), &Body::Mass);
    body.Function("GetMaxAngularVelocity", Out<float>("maxAngularVelocity"), &Body::MaxAngularVelocity);
    body.Function("GetMaxDepenetrationVelocity", Out<float>("maxDepenetrationVelocity"),
                  &Body::MaxDepenetrationVelocity);
    body.Function("GetPointVelocity", In<Vector3>("worldPoint"), Out<Vector3>("veloctiy"), &Body::GetPointVelocity);
    body.Function("GetPosition", Out<Vector3>("position"), EveryFrame, &Body::Position);
    body.Function("GetRelativePointVelocity", In<Vector3>("relativePoint"), Out<Vector3>("veloctiy"),
                  &Body::GetRelativePointVelocity);
    body.Function("GetRotation", Out<Quaternion>("rotation"), EveryFrame, &Body::Rotation);
    body.Function("GetSleepThreshold", Out<float>("sleepThreshold"), &Body::SleepThreshold);
    body.Function("GetVelocity", Out<Vector3>("velocity"), EveryFrame, &Body::Velocity);
    body.Function("GetWorldCenterOfMass", Out<Vector3>("worldCenterOfMass"), EveryFrame, &Body::WorldCenterOfMass);
}

// Settings with a second argument start from that value, for example drag at 1 and useGravity at
// true. Position, rotation and velocity are tagged EveryFrame, which holds the body to the setting
// for as long as the action runs that way.
void DeclareWriters(const BodyFamily& body) {
    using Detection = Engine::CollisionDetectionMode;
    using Interpolation = Engine::RigidbodyInterpolation;
    // The two resets and Sleep and WakeUp take no settings, so the body found by the base action
    // is their whole input.
    body.Function("ResetCenterOfMass", &Body::ResetCenterOfMass);
    body.Function("ResetInertiaTensor", &Body::ResetInertiaTensor);
    body.Function("SetAngularDrag", In<float>("angularDrag"), &Body::SetAngularDrag);
    body.Function("SetAngularVelocity", In<Vector3>("angularVelocity"), &Body::SetAngularVelocity);
    body.Function("SetCenterOfMass", In<Vector3>("centerOfMass"), &Body::SetCenterOfMass);
    // Plain settings take a value of the given type, here an enum that starts at Continuous.
    body.Function("SetCollisionDetectionMode", Plain<Detection>("collisionDetectionMode", Detection::Continuous),
                  &Body::SetCollisionDetectionMode);
    body.Function("SetConstraints", Plain<Engine::RigidbodyConstraints>("constraints"), &Body::SetConstraints);
    body.Function("SetDensity", In<float>("density"), &Body::SetDensity);
    body.Function("SetDetectCollisions", In<bool>("detectCollisions", true), &Body::SetDetectCollisions);
    body.Function("SetDrag", In<float>("drag", 1.0f), &Body::SetDrag);
    body.Function("SetFreezeRotation", In<bool>("freezeRotation", true), &Body::SetFreezeRotation);
    body.Function("SetInertiaTensor", In<Vector3>("inertiaTensor"), &Body::SetInertiaTensor);
    body.Function("SetInertiaTensorRotation", In<Quaternion>("inertiaTensorRotation"), &Body::SetInertiaTensorRotation);
    body.Function("SetInterpolation", Plain<Interpolation>("interpolation", Interpolation::Interpolate),
                  &Body::SetInterpolation);
    body.Function("SetIsKinematic", In<bool>("isKinematic", true), &Body::SetIsKinematic);
    body.Function("SetMass", In<float>("mass"), &Body::SetMass);
    // The default of 7 applies until the setting is changed, so running this function untouched
    // still writes a limit to the body.
    body.Function("SetMaxAngularVelocity", In<float>("maxAngularVelocity", 7.0f), &Body::SetMaxAngularVelocity);
    body.Function("SetMaxDepenetrationVelocity", In<float>("maxDepenetrationVelocity"),
                  &Body::SetMaxDepenetrationVelocity);
    body.Function("SetPosition", In<Vector3>("position"), EveryFrame, &Body::SetPosition);
    body.Function("SetRotation", In<Quaternion>("rotation"), EveryFrame, &Body::SetRotation);
    body.Function("SetSleepThreshold", In<float>("sleepThreshold"), &Body::SetSleepThreshold);
    body.Function("SetUseGravity", Plain<bool>("useGravity", true), &Body::SetUseGravity);
    body.Function("SetVelocity", In<Vector3>("velocity"), EveryFrame, &Body::SetVelocity);
    body.Function("Sleep", &Body::Sleep);
    body.Function("WakeUp", &Body::WakeUp);
}

// Both sweeps take the same three inputs in the same order, so the descriptors are built once.
// Left alone, they sweep without a distance limit and ignore triggers.
void DeclareSweeps(const BodyFamily& body) {
    const In<Vector3> direction("direction");
    const In<float> maxDistance("maxDistance", Engine::Math::Infinity);
    const Plain<QueryTriggerInteraction> triggers("queryTriggerInteraction", QueryTriggerInteraction::Ignore);
    body.Function("SweepTest", direction, maxDistance, triggers, Out<bool>("hit"), Out<AnyInstance>("result"),
                  [](Body& target, Vector3 way, float limit, QueryTriggerInteraction mode) {
                      // Asks for all hits and lets FirstHit choose one, so this function does the
                      // work of a full sweep even though it reports a single hit.
                      const auto hit = Engine::FirstHit(target.SweepTestAll(way, limit, mode));
                      // The result output is filled either way: without a hit the pair is false
                      // and a default RaycastHit. Users must therefore test hit before they read
                      // result, as result alone does not show a miss.
                      return std::pair(hit.has_value(), AnyInstance::Of(hit.value_or(Engine::RaycastHit())));
                  });
    // Gives the whole list in one output without a separate count. A sweep that meets nothing
    // stores an empty list.
    body.Function("SweepTestAll", direction, maxDistance, triggers, Out<AnyInstance>("hits"),
                  [](Body& target, Vector3 way, float limit, QueryTriggerInteraction mode) {
                      return AnyInstance::Of(target.SweepTestAll(way, limit, mode));
                  });
}

}  // namespace

// The family is needed only while the groups are declared, so a local is enough; each group takes
// it by const reference.
void RegisterRigidbodyActions(Engine::TypeRegistry& types) {
    const BodyFamily body(types, "Kavo.StateMachine.Actions.Rigidbody");
    DeclareForces(body);
    DeclareReaders(body);
    DeclareWriters(body);
    DeclareSweeps(body);
}

}  // namespace Kavo::StateMachine::Actions
