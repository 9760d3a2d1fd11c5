/*
 * Drives the solver from the scene's components and brings the results back. In the physics phase,
 * Step puts bodies, obstacles and joints into the solver, runs it, moves the transforms, destroys
 * broken joints and reports contacts and overlaps. In the animation phase, Interpolate shows the
 * bodies between two steps. Both rely on `bodies` having parents before children, which Simulate
 * sees to.
 */
#include "engine/physics/physics_world.hpp"

#include "engine/core/application.hpp"
#include "engine/physics/parents_first.hpp"

namespace Engine {
namespace {

Solver::Part PartOf(const Collider& collider, const Shape& shape) {
    const PhysicsMaterial* material = collider.sharedMaterial.Get();
    return {collider.GetIdentity(), shape, material ? material->friction : PhysicsMaterial::UsualFriction,
            material ? material->bounciness : 0, collider.SmoothsSpheres()};
}

bool IsSolid(const Collider& collider) { return !collider.isTrigger && collider.WorldShape(); }

void AddPoint(Collision& collision, const Solver::Contact& contact, float side) {
    // Each contact is told to both colliders, with the signs turned round for the second. Impulses
    // add up over the points, so 2 and 3 along up give 5 up for one and 5 down for the other,
    // while the relative velocity is that of the last point.
    collision.contacts.push_back({contact.point, contact.normal * side, contact.separation});
    collision.relativeVelocity = contact.relativeVelocity * side;
    collision.impulse += contact.normal * contact.impulse * side;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    Application::Current().On(Phase::Physics).Add(this, &PhysicsWorld::Step);
    Application::Current().On(Phase::Animation).Add(this, &PhysicsWorld::Interpolate);
}

void PhysicsWorld::Step() {
    if (bodies.empty()) {
        solver.reset();
        // Pairs left over from earlier steps still have to be told that they are apart.
        if (!reporter.IsEmpty()) reporter.Report({}, {});
        return;
    }
    Reporter::Collisions collisions;
    for (const Solver::Contact& contact : Simulate(Time::FixedDeltaTime())) {
        const auto a = HandleTo<Collider>(contact.a), b = HandleTo<Collider>(contact.b);
        AddPoint(Reporter::Between(collisions, a, b), contact, 1);
        AddPoint(Reporter::Between(collisions, b, a), contact, -1);
    }
    // Goes through a copy, because OnDisable erases a destroyed joint from `joints`. The copy may
    // hold joints that have gone in the meantime, hence the null check.
    for (const Handle<Joint>& joint : std::vector(joints)) {
        if (joint && joint->state.isBroken) DestroyImmediate(joint);
    }
    reporter.Report(std::move(collisions), FindOverlaps());
}

std::vector<Solver::Contact> PhysicsWorld::Simulate(float deltaTime) {
    if (!solver) solver = std::make_unique<Solver>();
    SortParentsFirst(bodies);
    for (const Handle<Rigidbody>& body : bodies) PutBody(*body, deltaTime);
    for (const Handle<Collider>& collider : colliders) {
        const Handle<Rigidbody> body = collider->AttachedRigidbody();
        // Colliders of an enabled body are left to PutBody; those of a disabled one stand in the
        // way like scenery.
        const bool standsStill = !body || !body->IsActiveAndEnabled();
        if (standsStill && IsSolid(*collider)) solver->PutObstacle(PartOf(*collider, collider->WorldShape()), false);
    }
    for (const Handle<Joint>& joint : joints) {
        solver->PutJoint(joint.GetIdentity(), joint->RefreshedState(), joint->GetComponent<Rigidbody>().GetIdentity(),
                         joint->connectedBody.GetIdentity());
    }

    std::vector<Solver::Contact> contacts = solver->Step(deltaTime, gravity);
    // Every sweep must end before the first transform moves, since the sweeps test against
    // colliders that follow their transforms.
    for (const Handle<Rigidbody>& body : bodies) body->StopAtFirstObstacle();
    for (const Handle<Rigidbody>& body : bodies) body->ShowStep(false);
    return contacts;
}

// The colliders of a kinematic body are obstacles of their own, so that a mesh among them keeps its hollows.
void PhysicsWorld::PutBody(Rigidbody& body, float deltaTime) {
    // Must come first, as it brings the pose up to date and takes up the goal of a move.
    const bool travels = body.BeginStep(deltaTime);
    std::vector<Solver::Part> parts;
    for (const Handle<Collider>& collider : body.Colliders()) {
        if (!body.detectCollisions || !IsSolid(*collider)) continue;
        const Shape local = body.LocalShapeOf(*collider);
        if (body.isKinematic) {
            // The pose is already the goal here, while the local shape comes from the transform.
            // With the transform at 1, the collider at 3 and the goal at 5, the obstacle is put at
            // 7.
            solver->PutObstacle(PartOf(*collider, local.At(body.pose * local.GetPose())), travels);
        } else {
            parts.push_back(PartOf(*collider, local));
        }
    }
    solver->PutBody(body.GetIdentity(), body, std::move(parts));
}

void PhysicsWorld::Interpolate() {
    const auto isSmoothed = [](const Handle<Rigidbody>& body) {
        return body->interpolation != RigidbodyInterpolation::None;
    };
    if (std::ranges::none_of(bodies, isSmoothed)) return;
    // Takes up moves made from outside before ShowStep writes over them. It needs a loop of its
    // own: showing a parent moves its children, which would then look moved from outside.
    for (const Handle<Rigidbody>& body : bodies) body->CurrentPose();
    // Bodies without smoothing are shown too, because a smoothed parent may have dragged them
    // along.
    for (const Handle<Rigidbody>& body : bodies) body->ShowStep(true);
}

PhysicsWorld::Reporter::Overlaps PhysicsWorld::FindOverlaps() const {
    const auto isUndetected = [](const Handle<Collider>& collider) {
        const Handle<Rigidbody> body = collider->AttachedRigidbody();
        return body && !body->detectCollisions;
    };
    Reporter::Overlaps overlaps = Reporter::FindOverlaps(colliders);
    std::erase_if(overlaps,
                  [&](const Reporter::Pair& pair) { return isUndetected(pair.first) || isUndetected(pair.second); });
    return overlaps;
}

}  // namespace Engine
