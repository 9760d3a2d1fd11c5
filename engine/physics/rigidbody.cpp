/*
 * Keeps the simulated pose of a body and its transform in agreement, and turns forces, torques and
 * goals into what the solver works with. `pose` is the simulated place, `poseBeforeStep` is where
 * the step began, and `transformAsLeft` is the transform as last read or written here, so a
 * difference from it means that something else moved the object. In a step, BeginStep comes first,
 * then the solver, StopAtFirstObstacle and ShowStep. A kinematic body ignores forces and gets its
 * velocity from its goals.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/physics/hit_list.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sane.hpp"
#include "engine/physics/solver.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

// These change the velocity at once; the other modes add to `force` or `torque`.
bool IsInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration; }

// The axis times the angle in radians, the shorter way round.
Vector3 RotationVector(Quaternion turn) {
    // A quaternion and its negative are the same turn, and the sign of w picks the shorter one. A
    // turn of 270 degrees about up has a negative w and comes out as 90 degrees about down.
    const Vector3 axis = Vector3(turn.x, turn.y, turn.z) * Math::Sign(turn.w);
    return Normalized(axis) * 2.0f * std::atan2(Magnitude(axis), std::abs(turn.w));
}

}  // namespace

Pose PoseOf(const Transform& transform) { return Sane::Value(Pose{transform.Position(), transform.Rotation()}); }

void Rigidbody::Describe(Type<Rigidbody>& type) {
    // A pointer to a member of BodyState has the base as its class; the return type converts it to
    // one of Rigidbody.
    const auto own = []<class Value>(Value BodyState::*member) -> Value Rigidbody::* { return member; };
    type.Base<Component>()
        .Field("mass", own(&BodyState::mass))
        .Field("drag", own(&BodyState::drag))
        .Field("angularDrag", own(&BodyState::angularDrag))
        .Field("useGravity", own(&BodyState::useGravity))
        .Field("isKinematic", own(&BodyState::isKinematic))
        .Field("constraints", own(&BodyState::constraints))
        .Field("interpolation", &Rigidbody::interpolation)
        .Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
}

const Pose& Rigidbody::CurrentPose() {
    const Pose now = PoseOf(GetTransform());
    // Position and rotation are taken up separately, so moving an object by hand does not also
    // replace its simulated rotation with the one on show. Setting both poses makes it a jump,
    // with no gliding from the old place.
    if (now.position != transformAsLeft.position) pose.position = poseBeforeStep.position = now.position;
    if (now.rotation != transformAsLeft.rotation) pose.rotation = poseBeforeStep.rotation = now.rotation;
    if (std::exchange(transformAsLeft, now) != now && !isKinematic) WakeUp();
    return pose;
}

void Rigidbody::SetPosition(Vector3 position) {
    GetTransform().SetPosition(Sane::Value(position, Position()));
    // Read back from the transform, so that the pose equals what CurrentPose will read.
    // `transformAsLeft` stays as it was, so the next CurrentPose notices the move and wakes a body
    // that is not kinematic.
    pose.position = poseBeforeStep.position = GetTransform().Position();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    GetTransform().SetRotation(Sane::Value(rotation, Rotation()));
    pose.rotation = poseBeforeStep.rotation = GetTransform().Rotation();
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (isKinematic) return;
    velocity = Sane::Value(value) * MovingAxes();
    // Tested after the axes are applied, so a velocity that they cancel entirely wakes nothing.
    if (velocity != Vector3()) WakeUp();
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (isKinematic) return;
    angularVelocity = Sane::Value(value) * TurningAxes();
    if (angularVelocity != Vector3()) WakeUp();
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) {
    // A spin of (0, 2, 0) adds (0, 0, -6) at a point 3 to the right of the center of mass.
    return velocity + Cross(angularVelocity, worldPoint - WorldCenterOfMass());
}

void Rigidbody::AddForce(Vector3 amount, ForceMode mode) {
    amount = Sane::Value(amount);
    if (isKinematic || amount == Vector3()) return;
    // Turns an acceleration into a force, or a change of velocity into an impulse, so that the
    // rest can treat them alike. With mass 2, an amount of 3 adds 6 to the force as Acceleration,
    // and to the velocity 3 as VelocityChange or 1.5 as Impulse.
    if (IgnoresMass(mode)) amount *= Sane::Positive(mass);
    if (IsInstant(mode)) return SetVelocity(velocity + amount / Sane::Positive(mass));
    force += amount;
    WakeUp();
}

void Rigidbody::AddTorque(Vector3 amount, ForceMode mode) {
    amount = Sane::Value(amount);
    if (isKinematic || amount == Vector3()) return;
    if (IsInstant(mode)) return SetAngularVelocity(angularVelocity + (IgnoresMass(mode) ? amount : SpinFrom(amount)));
    const Quaternion axes = InertiaAxes();
    // Inertia is known per principal axis, so the acceleration is turned into those axes,
    // multiplied there and turned back.
    torque += IgnoresMass(mode) ? axes * (InertiaTensor() * (Inverse(axes) * amount)) : amount;
    WakeUp();
}

Vector3 Rigidbody::SpinFrom(Vector3 angularImpulse) {
    const Quaternion axes = InertiaAxes();
    Vector3 spin = Inverse(axes) * angularImpulse;
    // An axis without inertia gets no spin, which also avoids a division by zero.
    for (int i = 0; i < 3; ++i) spin[i] = distribution.inertia[i] > 0 ? spin[i] / distribution.inertia[i] : 0;
    return axes * spin;
}

void Rigidbody::AddForceAtPosition(Vector3 amount, Vector3 position, ForceMode mode) {
    AddForce(amount, mode);
    // The mode holds for both halves, so one that ignores mass ignores inertia as well.
    AddTorque(Cross(position - WorldCenterOfMass(), amount), mode);
}

void Rigidbody::AddExplosionForce(float strength, Vector3 center, float radius, float upwardsModifier, ForceMode mode) {
    Vector3 nearest = ClosestPointOnBounds(center);
    // With radius 10, bounds 3 away from the center get 0.7 of the strength. A radius of zero or
    // less means full strength at any distance.
    const float fade = radius > 0 ? Math::Clamp01(1 - Distance(nearest, center) / radius) : 1;
    // A center inside the bounds is its own nearest point and gives no direction, so the push goes
    // to the center of mass. This must follow the fade, which is then full.
    if (nearest == center) nearest = WorldCenterOfMass();
    // The upward shift bends the direction before it is normalized and so adds no strength.
    AddForceAtPosition(Normalized(nearest - center + Axis::Up * upwardsModifier) * strength * fade, nearest, mode);
}

void Rigidbody::SetMass(float value) { mass = Sane::Positive(value); }

void Rigidbody::SetDensity(float density) {
    // Called to bring `solids` up to date. Without any volume the mass stays as it was.
    Distribution();
    float volume = 0;
    for (const Shape& solid : solids) volume += solid.Volume();
    if (volume > 0) SetMass(density * volume);
}

void Rigidbody::ResetInertiaTensor() {
    // With no chosen values, Distribution goes back to those of the shapes. A chosen center of
    // mass is kept.
    chosenInertia.reset();
    chosenInertiaRotation.reset();
}

const MassDistribution& Rigidbody::Distribution() {
    std::vector<Shape> shapes;
    for (const Handle<Collider>& collider : Colliders()) {
        if (!collider->isTrigger && collider->WorldShape()) shapes.push_back(LocalShapeOf(*collider));
    }
    // Local shapes are worked out from world poses and differ slightly each time, so near ones
    // count as equal and the costly distribution is kept. It does not depend on the mass, which is
    // multiplied in below.
    if (!std::ranges::equal(shapes, solids, &Shape::IsNear)) {
        solids = std::move(shapes);
        unitDistribution = Solver::Distribute(solids);
    }
    distribution = {Sane::Value(chosenCenter.value_or(unitDistribution.center)),
                    Sane::Value(chosenInertia.value_or(unitDistribution.inertia * Sane::Positive(mass))),
                    Sane::Value(chosenInertiaRotation.value_or(unitDistribution.inertiaRotation))};
    return distribution;
}

Shape Rigidbody::LocalShapeOf(const Collider& collider) const {
    const Shape& shape = collider.WorldShape();
    // Measured from the transform and not from `pose`, because the collider's world shape follows
    // the transform, which may stand between two steps.
    return shape.At(Inverse(PoseOf(GetTransform())) * shape.GetPose());
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    WakeUp();
}

void Rigidbody::SetIsKinematic(bool value) {
    if (std::exchange(isKinematic, value) == value) return;
    // Motion and forces from before the switch must not return when the body is released again.
    if (isKinematic) velocity = angularVelocity = force = torque = {};
    WakeUp();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints = value;
    WakeUp();
}

void Rigidbody::SetFreezeRotation(bool value) {
    constexpr auto rotation = RigidbodyConstraints::FreezeRotation;
    SetConstraints(value ? constraints | rotation : constraints & ~rotation);
}

void Rigidbody::Sleep() {
    // Takes up any move from outside first; found later, it would wake the body again.
    CurrentPose();
    velocity = angularVelocity = force = torque = {};
    isSleeping = true;
}

std::vector<Handle<Collider>> Rigidbody::Colliders() const {
    std::vector<Handle<Collider>> colliders = GetComponentsInChildren<Collider>();
    std::erase_if(colliders, [this](const Handle<Collider>& collider) {
        // Colliders under a nested body belong to that body, although they are among the children
        // here.
        return !collider->IsActiveAndEnabled() || collider->AttachedRigidbody() != this;
    });
    return colliders;
}

Vector3 Rigidbody::ClosestPointOnBounds(Vector3 point) {
    const std::vector<Handle<Collider>> colliders = Colliders();
    if (colliders.empty()) return WorldCenterOfMass();
    Bounds bounds = colliders[0]->GetBounds();
    for (const Handle<Collider>& collider : colliders) bounds.Encapsulate(collider->GetBounds());
    return bounds.ClosestPoint(point);
}

std::vector<RaycastHit> Rigidbody::SweepTestAll(Vector3 direction, float maxDistance,
                                                QueryTriggerInteraction triggers) const {
    // Takes in all layers, even the one that other queries leave out by default.
    const QueryFilter filter{LayerMask::Everything(), triggers};
    const std::vector<Handle<Collider>> own = Colliders();
    return CollectHits(Service<PhysicsWorld>().colliders, [&](Collider& other) {
        std::optional<RaycastHit> nearest;
        if (!filter.Accepts(other) || other.AttachedRigidbody() == this) return nearest;
        // Yields at most one hit for each other collider, the nearest that any solid collider of
        // this body makes.
        for (const Handle<Collider>& collider : own) {
            if (!collider->isTrigger)
                nearest = Nearer(nearest, other.Cast(collider->WorldShape(), direction, maxDistance));
        }
        return nearest;
    });
}

bool Rigidbody::BeginStep(float deltaTime) {
    poseBeforeStep = CurrentPose();
    Distribution();
    const bool hasGoal = positionGoal || rotationGoal;
    if (hasGoal) {
        // Taking the goals also clears them, so each holds for a single step. A goal for only one
        // of the two leaves the other as it is.
        const Pose goal{std::exchange(positionGoal, {}).value_or(pose.position),
                        std::exchange(rotationGoal, {}).value_or(pose.rotation)};
        pose = Sane::Value(goal, pose);
        // Makes ShowStep write the transform even if the goal equals the present pose.
        isShownAtRest = false;
        WakeUp();
    }
    if (isKinematic) {
        // Moving 0.1 in a step of 0.02 seconds gives a speed of 5; without a goal it is zero.
        velocity = (pose.position - poseBeforeStep.position) / deltaTime;
        angularVelocity = RotationVector(pose.rotation * Inverse(poseBeforeStep.rotation)) / deltaTime;
    } else {
        // Any other body jumps: the step begins at the goal, so the move gives no velocity and is
        // not smoothed.
        poseBeforeStep = pose;
    }
    return hasGoal;
}

// A sphere just inside each solid leaves the body slightly sunk into what it met, where the next step finds it.
void Rigidbody::StopAtFirstObstacle() {
    if (collisionDetectionMode == CollisionDetectionMode::Discrete || isKinematic || !detectCollisions) return;
    const Vector3 way = pose.position - poseBeforeStep.position;
    float allowed = Magnitude(way);
    for (const Shape& solid : solids) {
        const Bounds bounds = solid.At({}).GetBounds();
        const float radius = 0.9f * std::min({bounds.extents.x, bounds.extents.y, bounds.extents.z});
        // Too short a way to slip past something unnoticed. A ball of radius 0.5 has a core of
        // 0.45, so a move of 0.3 needs no sweep and one of 2 does.
        if (allowed <= radius) continue;
        const Shape core = Shape::Sphere(radius).At({poseBeforeStep * solid.GetPose() * bounds.center});
        for (const RaycastHit& hit :
             Physics::CastAll(core, way, allowed, {LayerMask::Everything(), QueryTriggerInteraction::Ignore})) {
            const Handle<Rigidbody> other = hit.collider->AttachedRigidbody();
            // In Continuous mode only colliders without a body block; the other modes that get
            // here also stop at bodies that detect collisions.
            const bool blocks = !other || (other != this && other->detectCollisions &&
                                           collisionDetectionMode != CollisionDetectionMode::Continuous);
            if (blocks) allowed = std::min(allowed, hit.distance);
        }
    }
    // Only the way is shortened; the rotation and velocity of the step stay.
    pose.position = poseBeforeStep.position + ClampMagnitude(way, allowed);
}

void Rigidbody::ShowStep(bool betweenSteps) {
    Transform& transform = GetTransform();
    const bool isAtRest = pose == poseBeforeStep;
    // A kinematic body at rest goes wherever its parent takes it.
    const bool staysPut = isKinematic || PoseOf(transform) == transformAsLeft;
    // A body that has just come to rest is written once more, since its transform may still stand
    // between two poses. The exchange comes first so that the flag is updated on either path.
    if (std::exchange(isShownAtRest, isAtRest) && isAtRest && staysPut) return;

    // A share of 0.5 between 2 and 4 shows 3, and one above 1 runs ahead of the pose. At exactly 1
    // the pose is used directly, free of rounding.
    const float share = betweenSteps ? InterpolationShare(interpolation) : 1;
    transform.SetPosition(share == 1 ? pose.position : LerpUnclamped(poseBeforeStep.position, pose.position, share));
    transform.SetRotation(share == 1 ? pose.rotation : SlerpUnclamped(poseBeforeStep.rotation, pose.rotation, share));
    // Read back, since a parent's transform may round the values; comparing with `pose` would then
    // look like a move from outside.
    transformAsLeft = PoseOf(transform);
}

void Rigidbody::OnEnable() {
    // All three start out equal, so the first step finds no move and nothing to smooth.
    pose = poseBeforeStep = transformAsLeft = PoseOf(GetTransform());
    Service<PhysicsWorld>().bodies.push_back(this);
}

void Rigidbody::OnDisable() { std::erase(Service<PhysicsWorld>().bodies, this); }

}  // namespace Engine
