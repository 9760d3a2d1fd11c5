#pragma once

#include "engine/physics/body_state.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody_interpolation.hpp"

namespace Engine {

class Transform;

// Force and Acceleration act through the next physics step, the other two at once.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Continuous keeps a fast body from passing through colliders that have no body; the last two, through any.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

Pose PoseOf(const Transform& transform);

// Lets physics move its object. Moving the transform by hand places the body there. Angular velocity is in radians a
// second. Any number is accepted: what makes no sense is replaced by the nearest thing that does.
class Rigidbody : public Component, private BodyState {
public:
    static void Describe(Type<Rigidbody>& type);

    Vector3 Position() { return CurrentPose().position; }
    Quaternion Rotation() { return CurrentPose().rotation; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    // It arrives in the next physics step. A kinematic body pushes and carries others on its way.
    void MovePosition(Vector3 position) { positionGoal = position; }
    void MoveRotation(Quaternion rotation) { rotationGoal = rotation; }

    // A kinematic body takes no velocity and no force.
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value);
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vector3 value);
    Vector3 GetPointVelocity(Vector3 worldPoint);
    Vector3 GetRelativePointVelocity(Vector3 localPoint) { return GetPointVelocity(CurrentPose() * localPoint); }

    void AddForce(Vector3 amount, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 amount, ForceMode mode = ForceMode::Force) { AddForce(Rotation() * amount, mode); }
    void AddTorque(Vector3 amount, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 amount, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * amount, mode); }
    void AddForceAtPosition(Vector3 amount, Vector3 position, ForceMode mode = ForceMode::Force);
    // Fades to nothing at `radius`, or not at all when that is 0. It pushes as if from `upwardsModifier` lower down.
    void AddExplosionForce(float strength, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    float Mass() const { return mass; }
    void SetMass(float value);
    void SetDensity(float density);
    // These follow the solid colliders until they are set, and again after a reset.
    Vector3 CenterOfMass() { return Distribution().center; }
    void SetCenterOfMass(Vector3 value) { chosenCenter = value; }
    void ResetCenterOfMass() { chosenCenter.reset(); }
    Vector3 WorldCenterOfMass() { return CurrentPose() * CenterOfMass(); }
    Vector3 InertiaTensor() { return Distribution().inertia; }
    void SetInertiaTensor(Vector3 value) { chosenInertia = value; }
    Quaternion InertiaTensorRotation() { return Distribution().inertiaRotation; }
    void SetInertiaTensorRotation(Quaternion value) { chosenInertiaRotation = value; }
    void ResetInertiaTensor();

    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float value) { maxAngularVelocity = value; }
    float MaxDepenetrationVelocity() const { return maxDepenetrationVelocity; }
    void SetMaxDepenetrationVelocity(float value) { maxDepenetrationVelocity = value; }
    void SetUseGravity(bool value);
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    bool DetectCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool value) { detectCollisions = value; }
    // Frozen axes are the world's.
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value);
    bool FreezeRotation() const { return HasAll(constraints, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool value);
    void SetCollisionDetectionMode(CollisionDetectionMode value) { collisionDetectionMode = value; }
    void SetInterpolation(RigidbodyInterpolation value) { interpolation = value; }

    // The kinetic energy for each unit of mass below which it falls asleep.
    float SleepThreshold() const { return sleepThreshold; }
    void SetSleepThreshold(float value) { sleepThreshold = value; }
    bool IsSleeping() const { return isSleeping; }
    void Sleep();
    void WakeUp() { isSleeping = false; }

    // The enabled ones that belong to it.
    std::vector<Handle<Collider>> Colliders() const;
    Vector3 ClosestPointOnBounds(Vector3 point);
    // What its solid colliders would meet on the way, nearest first.
    std::vector<RaycastHit> SweepTestAll(Vector3 direction, float maxDistance = Math::Infinity,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Takes over whatever was done to the transform since the body last moved it.
    const Pose& CurrentPose();
    const MassDistribution& Distribution();
    // In the body's own coordinates.
    Shape LocalShapeOf(const Collider& collider) const;
    Quaternion InertiaAxes() { return Rotation() * InertiaTensorRotation(); }
    Vector3 SpinFrom(Vector3 angularImpulse);

    // True when it was moved to a goal.
    bool BeginStep(float deltaTime);
    void StopAtFirstObstacle();
    void ShowStep(bool betweenSteps);

    bool detectCollisions = true;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    std::optional<Vector3> chosenCenter;
    std::optional<Vector3> chosenInertia;
    std::optional<Quaternion> chosenInertiaRotation;

    std::optional<Vector3> positionGoal;
    std::optional<Quaternion> rotationGoal;
    Pose poseBeforeStep;
    Pose transformAsLeft;
    bool isShownAtRest = true;
    std::vector<Shape> solids;
    MassDistribution unitDistribution;
};

}  // namespace Engine
