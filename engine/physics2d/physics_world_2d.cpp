/*
 * Runs the scene's 2-D physics in two phases. In the physics phase, the listed bodies, colliders
 * and joints are handed to a solver that is kept from step to step, the solver advances them, the
 * new poses go to the transforms, and contacts and overlaps go to the reporter. In the animation
 * phase, bodies that ask for smoothing are shown between their last two poses. Showing poses in
 * order relies on `bodies` listing parents before children.
 */
#include "engine/physics2d/physics_world_2d.hpp"

#include "engine/core/application.hpp"
#include "engine/physics/parents_first.hpp"

namespace Engine {
namespace {

int LayerOf(const Collider2D& collider) { return collider.GetSceneObject().Layer(); }

Solver2D::Part PartOf(const Collider2D& collider, const Shape2D& shape) {
    const PhysicsMaterial* material = collider.sharedMaterial.Get();
    return {collider.GetIdentity(),
            shape,
            material ? material->friction : PhysicsMaterial::UsualFriction,
            material ? material->bounciness : 0,
            LayerMask::Of(LayerOf(collider)).bits,
            Physics2D::LayerCollisionMask(LayerOf(collider)).bits};
}

// `side` is 1 as seen from the first collider and -1 from the second. Normal and velocity flip
// with it, the impulses do not.
void AddPoint(Collision2D& collision, const Solver2D::Contact& contact, float side) {
    collision.relativeVelocity = contact.relativeVelocity * side;
    collision.contacts.push_back({contact.point, contact.normal * side, collision.relativeVelocity, contact.separation,
                                  contact.normalImpulse, contact.tangentImpulse, collision.thisCollider,
                                  collision.collider, collision.thisCollider->AttachedRigidbody(),
                                  collision.rigidbody});
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() {
    Application::Current().On(Phase::Physics).Add(this, &PhysicsWorld2D::Step);
    Application::Current().On(Phase::Animation).Add(this, &PhysicsWorld2D::Interpolate);
}

void PhysicsWorld2D::Step() {
    if (bodies.empty()) {
        solver.reset();
        if (!reporter.IsEmpty()) reporter.Report({}, {});
        return;
    }
    Reporter::Collisions collisions;
    for (const Solver2D::Contact& contact : Simulate(Time::FixedDeltaTime())) {
        const auto a = HandleTo<Collider2D>(contact.a), b = HandleTo<Collider2D>(contact.b);
        AddPoint(Reporter::Between(collisions, a, b), contact, 1);
        AddPoint(Reporter::Between(collisions, b, a), contact, -1);
    }
    // Destroying a joint can change `joints`, so the loop runs over a copy, and the handle is
    // tested because a joint may be gone by its turn.
    for (const Handle<Joint2D>& joint : std::vector(joints)) {
        if (joint && joint->state.isBroken) DestroyImmediate(joint);
    }
    Reporter::Overlaps overlaps = Reporter::FindOverlaps(colliders);
    std::erase_if(overlaps, [](const Reporter::Pair& pair) {
        return !Physics2D::LayerCollisionMask(LayerOf(*pair.first)).Contains(LayerOf(*pair.second));
    });
    reporter.Report(std::move(collisions), std::move(overlaps));
}

std::vector<Solver2D::Contact> PhysicsWorld2D::Simulate(float deltaTime) {
    if (!solver) solver = std::make_unique<Solver2D>();
    // Showing a parent moves its children's transforms, so a child must be shown after it to end
    // up at its own pose.
    SortParentsFirst(bodies);
    for (const Handle<Rigidbody2D>& body : bodies) {
        body->BeginStep(deltaTime, gravity);
        std::vector<Solver2D::Part> parts;
        for (const Handle<Collider2D>& collider : body->Colliders()) {
            if (!collider->isTrigger) parts.push_back(PartOf(*collider, body->LocalShapeOf(*collider)));
        }
        solver->PutBody(body.GetIdentity(), *body, std::move(parts));
    }
    for (const Handle<Collider2D>& collider : colliders) {
        const Handle<Rigidbody2D> body = collider->AttachedRigidbody();
        // Solid colliders of an enabled body went in as its parts above; the other solid ones
        // stand still as obstacles.
        const bool standsStill = !body || !body->IsActiveAndEnabled();
        if (standsStill && !collider->isTrigger) solver->PutObstacle(PartOf(*collider, collider->WorldShape()));
    }
    // Joints come after the bodies, since the solver looks both ends up by identity.
    for (const Handle<Joint2D>& joint : joints) {
        solver->PutJoint(joint.GetIdentity(), joint->RefreshedState(), joint->GetComponent<Rigidbody2D>().GetIdentity(),
                         joint->connectedBody.GetIdentity());
    }

    std::vector<Solver2D::Contact> contacts = solver->Step(deltaTime, gravity);
    for (const Handle<Rigidbody2D>& body : bodies) {
        body->EndStep();
        body->ShowStep(false);
    }
    return contacts;
}

void PhysicsWorld2D::Interpolate() {
    const auto isSmoothed = [](const Handle<Rigidbody2D>& body) {
        return body->interpolation != RigidbodyInterpolation::None;
    };
    if (std::ranges::none_of(bodies, isSmoothed)) return;
    // All poses are read before one is shown, or a child that its parent has just carried along
    // would seem moved by hand.
    for (const Handle<Rigidbody2D>& body : bodies) body->CurrentPose();
    for (const Handle<Rigidbody2D>& body : bodies) body->ShowStep(true);
}

}  // namespace Engine
