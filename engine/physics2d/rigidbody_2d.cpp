/*
 * Keeps a body's simulated state and its transform in agreement. `pose` is where physics has the
 * body, `poseBeforeStep` is where the step began, and `transformAsLeft` is what the transform read
 * after the body last wrote it, so a difference from that one is a move by hand. In a step,
 * BeginStep takes such moves over and turns goals into velocities, the solver changes the
 * inherited state, EndStep puts back the velocities that goals replaced, and ShowStep writes the
 * transform.
 */
#include "engine/physics2d/rigidbody_2d.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/physics/hit_list.hpp"
#include "engine/physics/sane.hpp"
#include "engine/physics2d/physics_world_2d.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
    // The base is private, so its member pointers convert to pointers into this class just where
    // the base is accessible, as in here.
    const auto own = []<class Value>(Value BodyState2D::*member) -> Value Rigidbody2D::* { return member; };
    type.Base<Component>()
        .Field("mass", own(&BodyState2D::mass))
        .Field("drag", own(&BodyState2D::drag))
        .Field("angularDrag", own(&BodyState2D::angularDrag))
        .Field("gravityScale", own(&BodyState2D::gravityScale))
        .Field("isKinematic", own(&BodyState2D::isKinematic))
        .Field("constraints", own(&BodyState2D::constraints))
        .Field("collisionDetectionMode", own(&BodyState2D::collisionDetectionMode))
        .Field("interpolation", &Rigidbody2D::interpolation);
}

const Pose2D& Rigidbody2D::CurrentPose() {
    const Pose2D now = Pose2DOf(GetTransform());
    // The comparison is with what was left there and not with `pose`, from which an interpolated
    // transform differs anyway. Position and angle are taken over separately, so a turn by hand
    // keeps the simulated position.
    if (now.position != transformAsLeft.position) pose.position = poseBeforeStep.position = now.position;
    if (now.angle != transformAsLeft.angle) {
        // Adds the shortest turn, so full turns are kept: from 370 to a transform at 20 is 10
        // degrees, which gives 380.
        pose.angle = poseBeforeStep.angle = pose.angle + Math::DeltaAngle(pose.angle, now.angle);
    }
    if (std::exchange(transformAsLeft, now) != now) WakeUp();
    return pose;
}

void Rigidbody2D::Show(const Pose2D& shown) {
    Transform& transform = GetTransform();
    const Pose2D now = Pose2DOf(transform);
    if (shown.position != now.position) transform.SetPosition({shown.position, transform.Position().z});
    if (shown.angle != now.angle)
        transform.SetEulerAngles({Vector2(transform.EulerAngles()), std::fmod(shown.angle, 360.0f)});
    // Read back rather than copied from `shown`, because rounding in the transform would otherwise
    // look like a move by hand.
    transformAsLeft = Pose2DOf(transform);
}

void Rigidbody2D::SetPosition(Vector2 position) {
    // Both poses are set, so interpolation does not glide over from the old place. Position() also
    // takes over a turn made by hand, which Show would otherwise undo.
    pose.position = poseBeforeStep.position = Sane::Value(position, Position());
    Show(pose);
    WakeUp();
}

void Rigidbody2D::SetRotation(float angle) {
    pose.angle = poseBeforeStep.angle = Sane::Value(angle, Rotation());
    Show(pose);
    WakeUp();
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    velocity = Sane::Value(value) * MovingAxes();
    if (velocity != Vector2()) WakeUp();
}

void Rigidbody2D::SetAngularVelocity(float value) {
    angularVelocity = FreezeRotation() ? 0 : Sane::Value(value);
    if (angularVelocity != 0) WakeUp();
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) {
    const Vector2 lever = worldPoint - WorldCenterOfMass();
    return velocity + Vector2(-lever.y, lever.x) * angularVelocity * Math::DegToRad;
}

void Rigidbody2D::AddForce(Vector2 amount, ForceMode2D mode) {
    amount = Sane::Value(amount);
    if (isKinematic || amount == Vector2()) return;
    // An impulse of 6 on a mass of 2 adds 3 to the velocity now. Forces add up in `force` until
    // the solver has stepped and clears them.
    if (mode == ForceMode2D::Impulse) return SetVelocity(velocity + amount / Sane::Positive(mass));
    force += amount;
    WakeUp();
}

void Rigidbody2D::AddTorque(float amount, ForceMode2D mode) {
    amount = Sane::Value(amount);
    // Inertia() also refreshes the `inertia` that the next line divides by.
    if (isKinematic || amount == 0 || Inertia() <= 0) return;
    if (mode == ForceMode2D::Impulse) return SetAngularVelocity(angularVelocity + amount / inertia * Math::RadToDeg);
    torque += amount;
    WakeUp();
}

void Rigidbody2D::AddForceAtPosition(Vector2 amount, Vector2 position, ForceMode2D mode) {
    const Vector2 lever = position - WorldCenterOfMass();
    AddForce(amount, mode);
    AddTorque(lever.x * amount.y - lever.y * amount.x, mode);
}

void Rigidbody2D::SetMass(float value) { mass = Sane::Positive(value); }

Vector2 Rigidbody2D::CenterOfMass() {
    DistributeMass();
    return centerOfMass;
}

float Rigidbody2D::Inertia() {
    DistributeMass();
    return inertia;
}

// Spreads the mass evenly over the area of the solid colliders, with the parallel axis theorem for
// those off the centre. Two 1 x 1 boxes at x = 0 and x = 2 have their centre at x = 1 and a unit
// inertia of 1/6 + 1. Without any area, the centre is the origin and the unit inertia is 1. Chosen
// values win, and a chosen inertia is not scaled by the mass.
void Rigidbody2D::DistributeMass() {
    std::vector<Shape2D> solids;
    for (const Handle<Collider2D>& collider : Colliders()) {
        if (!collider->isTrigger) solids.push_back(LocalShapeOf(*collider));
    }
    float area = 0;
    Vector2 moment;
    for (const Shape2D& solid : solids) {
        area += solid.Area();
        moment += solid.Center() * solid.Area();
    }
    const Vector2 center = area > 0 ? moment / area : Vector2();
    float unitInertia = area > 0 ? 0 : 1;
    for (const Shape2D& solid : solids) {
        if (area > 0)
            unitInertia += (solid.UnitInertia() + SqrMagnitude(solid.Center() - center)) * solid.Area() / area;
    }
    centerOfMass = Sane::Value(chosenCenter.value_or(center));
    inertia = Sane::NonNegative(chosenInertia.value_or(unitInertia * Sane::Positive(mass)));
}

Shape2D Rigidbody2D::LocalShapeOf(const Collider2D& collider) const {
    // Undoes the transform's pose and not `pose`, since the two can differ while the body is shown
    // between steps.
    return collider.WorldShape().At(Inverse(Pose2DOf(GetTransform())));
}

void Rigidbody2D::SetIsKinematic(bool value) {
    if (std::exchange(isKinematic, value) != value) WakeUp();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    constraints = value;
    WakeUp();
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    constexpr auto rotation = RigidbodyConstraints2D::FreezeRotation;
    SetConstraints(value ? constraints | rotation : constraints & ~rotation);
}

void Rigidbody2D::Sleep() {
    // Comes first, because a move by hand that is found later would wake the body again.
    CurrentPose();
    velocity = force = {};
    angularVelocity = torque = 0;
    isSleeping = true;
}

std::vector<Handle<Collider2D>> Rigidbody2D::Colliders() const {
    std::vector<Handle<Collider2D>> colliders = GetComponentsInChildren<Collider2D>();
    std::erase_if(colliders, [this](const Handle<Collider2D>& collider) {
        // A child object may have a body of its own, and then its colliders belong to that one.
        return !collider->IsActiveAndEnabled() || collider->AttachedRigidbody() != this;
    });
    return colliders;
}

bool Rigidbody2D::IsTouching(Handle<Collider2D> other) const {
    return std::ranges::any_of(Colliders(), [&](const auto& own) { return Physics2D::IsTouching(*own, other); });
}

bool Rigidbody2D::IsTouchingLayers(LayerMask layers) const {
    return std::ranges::any_of(Colliders(), [&](const auto& own) { return Physics2D::IsTouchingLayers(*own, layers); });
}

std::vector<RaycastHit2D> Rigidbody2D::Cast(Vector2 direction, float maxDistance) const {
    const std::vector<Handle<Collider2D>> own = Colliders();
    return CollectHits(Service<PhysicsWorld2D>().colliders, [&](Collider2D& other) {
        std::optional<RaycastHit2D> nearest;
        // The empty result leaves the body's own colliders out. Any other collider gives one hit
        // at most, the nearest.
        if (other.AttachedRigidbody() == this) return nearest;
        for (const Handle<Collider2D>& collider : own) {
            nearest = Nearer(nearest, other.Cast(collider->WorldShape(), direction, maxDistance));
        }
        return nearest;
    });
}

ColliderDistance2D Rigidbody2D::DistanceTo(const Collider2D& other) const {
    ColliderDistance2D nearest;
    for (const Handle<Collider2D>& collider : Colliders()) {
        const ColliderDistance2D gap = collider->DistanceTo(other);
        // An overlap counts as a negative distance, so the deepest one wins. Without colliders the
        // result stays invalid.
        if (gap.isValid && (!nearest.isValid || gap.distance < nearest.distance)) nearest = gap;
    }
    return nearest;
}

std::vector<Handle<Collider2D>> Rigidbody2D::Overlap(const ContactFilter2D& filter) const {
    std::vector<Handle<Collider2D>> found;
    for (const Handle<Collider2D>& collider : Colliders()) {
        for (const Handle<Collider2D>& other : Physics2D::Overlap(*collider, filter)) {
            if (other->AttachedRigidbody() != this && std::ranges::count(found, other) == 0) found.push_back(other);
        }
    }
    return found;
}

bool Rigidbody2D::OverlapPoint(Vector2 point) const {
    const Shape2D dot = Shape2D().At({point});
    return std::ranges::any_of(Colliders(), [&](const auto& collider) { return dot.Overlaps(collider->WorldShape()); });
}

// A goal becomes the velocity that is left after the step's gravity and drag have had their share.
void Rigidbody2D::BeginStep(float deltaTime, Vector2 gravity) {
    poseBeforeStep = CurrentPose();
    DistributeMass();
    velocityBeforeStep = velocity;
    angularVelocityBeforeStep = angularVelocity;
    const auto against = [&](float damping) { return isKinematic ? 1 : 1 + Sane::NonNegative(damping) * deltaTime; };
    if (positionGoal) {
        const Vector2 fall = isKinematic ? Vector2() : Sane::Value(gravity * gravityScale) * deltaTime;
        // Box2D adds gravity and then divides by 1 + drag * time, and this works backwards from
        // there. For a goal 1 to the right, a step of 0.02 and a drag of 0.5, 50 * 1.01 = 50.5
        // goes in and 50 is left to move with.
        SetVelocity((*positionGoal - pose.position) / deltaTime * against(drag) - fall);
    }
    if (rotationGoal)
        SetAngularVelocity(Math::DeltaAngle(pose.angle, *rotationGoal) / deltaTime * against(angularDrag));
}

void Rigidbody2D::EndStep() {
    // The exchange clears the goal, so it lasts for one step. What the solver made of the
    // substitute velocity is dropped.
    if (std::exchange(positionGoal, {})) velocity = velocityBeforeStep;
    if (std::exchange(rotationGoal, {})) angularVelocity = angularVelocityBeforeStep;
}

void Rigidbody2D::ShowStep(bool betweenSteps) {
    const bool isAtRest = pose == poseBeforeStep;
    // A kinematic body at rest goes wherever its parent takes it.
    const bool staysPut = isKinematic || Pose2DOf(GetTransform()) == transformAsLeft;
    // The first call at rest still writes, as the call before may have shown a pose short of the
    // final one. The exchange stands first so that it runs on each call.
    if (std::exchange(isShownAtRest, isAtRest) && isAtRest && staysPut) return;

    const float share = betweenSteps ? InterpolationShare(interpolation) : 1;
    Show(share == 1 ? pose
                    : Pose2D{LerpUnclamped(poseBeforeStep.position, pose.position, share),
                             Math::LerpUnclamped(poseBeforeStep.angle, pose.angle, share)});
}

void Rigidbody2D::OnEnable() {
    // All three start equal, so the first step sees neither a move by hand nor an old pose to
    // interpolate from.
    pose = poseBeforeStep = transformAsLeft = Pose2DOf(GetTransform());
    Service<PhysicsWorld2D>().bodies.push_back(this);
}

void Rigidbody2D::OnDisable() { std::erase(Service<PhysicsWorld2D>().bodies, this); }

}  // namespace Engine
