#pragma once

#include "engine/physics/rigidbody_interpolation.hpp"
#include "engine/physics2d/body_state_2d.hpp"
#include "engine/physics2d/physics_2d.hpp"

namespace Engine {

// A force acts through the next physics step, an impulse at once.
enum class ForceMode2D { Force, Impulse };

// Lets physics move its object in the xy plane. Moving the transform by hand places the body there. Angles are in
// degrees, counter-clockwise, and keep counting past a full turn. Any number is accepted: what makes no sense is
// replaced by the nearest thing that does.
class Rigidbody2D : public Component, private BodyState2D {
public:
    static void Describe(Type<Rigidbody2D>& type);

    Vector2 Position() { return CurrentPose().position; }
    float Rotation() { return CurrentPose().angle; }
    void SetPosition(Vector2 position);
    void SetRotation(float angle);
    // It travels there in the next physics step, colliding on the way, and keeps the velocity it had.
    void MovePosition(Vector2 position) { positionGoal = position; }
    void MoveRotation(float angle) { rotationGoal = angle; }
    // From the world's coordinates to its own.
    Vector2 GetPoint(Vector2 worldPoint) { return Inverse(CurrentPose()) * worldPoint; }
    Vector2 GetVector(Vector2 worldVector) { return CurrentPose().TurnBack(worldVector); }

    // A kinematic body moves at its velocity, but takes no force.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value);
    float AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(float value);
    Vector2 GetPointVelocity(Vector2 worldPoint);
    Vector2 GetRelativePointVelocity(Vector2 localPoint) { return GetPointVelocity(CurrentPose() * localPoint); }

    void AddForce(Vector2 amount, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vector2 amount, ForceMode2D mode = ForceMode2D::Force) {
        AddForce(CurrentPose().Turn(amount), mode);
    }
    void AddTorque(float amount, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 amount, Vector2 position, ForceMode2D mode = ForceMode2D::Force);

    float Mass() const { return mass; }
    void SetMass(float value);
    // These follow the solid colliders until they are set.
    Vector2 CenterOfMass();
    void SetCenterOfMass(Vector2 value) { chosenCenter = value; }
    Vector2 WorldCenterOfMass() { return CurrentPose() * CenterOfMass(); }
    float Inertia();
    void SetInertia(float value) { chosenInertia = value; }

    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints2D Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints2D value);
    bool FreezeRotation() const { return Has(RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool value);
    void SetCollisionDetectionMode(CollisionDetectionMode2D value) { collisionDetectionMode = value; }
    void SetInterpolation(RigidbodyInterpolation value) { interpolation = value; }

    bool IsSleeping() const { return isSleeping; }
    bool IsAwake() const { return !isSleeping; }
    void Sleep();
    void WakeUp() { isSleeping = false; }

    // The enabled ones that belong to it.
    std::vector<Handle<Collider2D>> Colliders() const;
    // As of the last physics step; triggers count.
    bool IsTouching(Handle<Collider2D> other) const;
    bool IsTouchingLayers(LayerMask layers) const;
    // What its colliders would meet on the way, nearest first.
    std::vector<RaycastHit2D> Cast(Vector2 direction, float maxDistance = Math::Infinity) const;
    // From the nearest of its colliders.
    ColliderDistance2D DistanceTo(const Collider2D& other) const;
    std::vector<Handle<Collider2D>> Overlap(const ContactFilter2D& filter) const;
    bool OverlapPoint(Vector2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    // Takes over whatever was done to the transform since the body last moved it.
    const Pose2D& CurrentPose();
    void DistributeMass();
    // In the body's own coordinates.
    Shape2D LocalShapeOf(const Collider2D& collider) const;

    void BeginStep(float deltaTime, Vector2 gravity);
    void EndStep();
    void Show(const Pose2D& shown);
    void ShowStep(bool betweenSteps);

    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    std::optional<Vector2> chosenCenter;
    std::optional<float> chosenInertia;

    std::optional<Vector2> positionGoal;
    std::optional<float> rotationGoal;
    Vector2 velocityBeforeStep;
    float angularVelocityBeforeStep = 0;
    Pose2D poseBeforeStep;
    Pose2D transformAsLeft;
    bool isShownAtRest = true;
};

}  // namespace Engine
