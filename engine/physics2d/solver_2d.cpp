/*
 * Mirrors the engine's bodies, obstacles and joints in a Box2D world that is kept between steps.
 * Each round, the caller puts in all that should exist, bodies before the joints that name them,
 * and then calls Step. That drops what was not put in again, pushes the states into Box2D, steps,
 * and pulls the results back into the callers' states. `lastState` shows what a caller has changed
 * since the last pull, and `toWake` gathers the native bodies that such changes must wake.
 */
#include "engine/physics2d/solver_2d.hpp"

#include <box2d/box2d.h>

#include "engine/physics/sane.hpp"
#include "engine/physics2d/box2d.hpp"

namespace Engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

using Part = Solver2D::Part;

// A body or an obstacle. The native body's origin is the centre of mass.
struct Actor {
    // Fixtures hold an index into this, so it must not be reordered while they live.
    std::vector<Part> parts;
    b2Body* native = nullptr;
    // Holds the frozen axes, for which Box2D has no setting.
    b2Joint* pin = nullptr;
    // Belongs to the caller and must stay valid until Step returns.
    BodyState2D* state = nullptr;
    BodyState2D lastState;
    // Kept from before the solve, because by the time contacts are read, the collision has already
    // changed the native velocity. Obstacles keep zero.
    Vector2 velocityBefore;
    float spinBefore = 0;

    static const Actor& Of(b2Fixture* fixture) {
        // The native body holds the actor's address, so an actor must not move in memory while
        // that body lives.
        return *reinterpret_cast<Actor*>(fixture->GetBody()->GetUserData().pointer);
    }
    Vector2 VelocityBeforeAt(b2Vec2 point) const {
        return velocityBefore + FromBox2D(b2Cross(spinBefore, point - native->GetPosition()));
    }
};

// A null `connected` ties the body to the world. The frame is worked out when the link is made and
// then kept, so a body that strays is pulled back to it.
struct Link {
    JointState2D* state = nullptr;
    Actor* body = nullptr;
    Actor* connected = nullptr;
    Vector2 anchor;
    // Where the anchor belongs, and at what angle the body, as the connected body sees them.
    Pose2D connectedFrame;
    b2Joint* native = nullptr;
};

const Part& PartOf(b2Fixture* fixture) { return Actor::Of(fixture).parts[fixture->GetUserData().pointer]; }

struct LayerFilter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Both sides must agree, so the refusal of one layer is enough.
        return (PartOf(a).collidesWith & PartOf(b).layerBit) && (PartOf(b).collidesWith & PartOf(a).layerBit);
    }
};

// Points that are worked out from world positions are never quite the same twice.
bool SamePoint(Vector2 a, Vector2 b) { return Distance(a, b) < 1e-3f; }

// Settings must match exactly, but shapes just nearly: a rebuild for each rounding error would
// throw the contacts away at every step.
bool SamePart(const Part& a, const Part& b) {
    return a.id == b.id && a.friction == b.friction && a.bounciness == b.bounciness && a.layerBit == b.layerBit &&
           a.collidesWith == b.collidesWith && std::abs(a.shape.Radius() - b.shape.Radius()) < 1e-3f &&
           std::ranges::equal(a.shape.Corners(), b.shape.Corners(), SamePoint);
}

b2PolygonShape BoxAlong(Vector2 center, Vector2 length, float width) {
    b2PolygonShape box;
    box.SetAsBox(Sane::Size(Magnitude(length) / 2), Sane::Size(width / 2), ToBox2D(center),
                 std::atan2(length.y, length.x));
    return box;
}

// A capsule is made of a box and two circles.
void AddFixtures(Actor& actor, size_t index) {
    const Part& part = actor.parts[index];
    const auto add = [&](const b2Shape& shape) {
        // No density is set, since PushMotion gives the mass and the inertia itself.
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = Sane::NonNegative(part.friction);
        fixture.restitution = Math::Clamp01(Sane::Value(part.bounciness));
        fixture.userData.pointer = index;
        actor.native->CreateFixture(&fixture);
    };
    const std::span<const Vector2> corners = part.shape.Corners();
    if (corners.size() == 4)
        return add(BoxAlong(part.shape.Center(), corners[1] - corners[0], Distance(corners[1], corners[2])));
    // The box reaches from one corner to the other, and the circles below round off its ends. A
    // plain circle has one corner and gets the loop alone.
    if (corners.size() == 2) add(BoxAlong(part.shape.Center(), corners[1] - corners[0], 2 * part.shape.Radius()));
    for (Vector2 corner : corners) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(corner);
        circle.m_radius = part.shape.Radius();
        add(circle);
    }
}

Pose2D SanePose(const BodyState2D& state) { return {Sane::Value(state.pose.position), Sane::Value(state.pose.angle)}; }

void PushMotion(Actor& body) {
    const BodyState2D& state = *body.state;
    b2Body& native = *body.native;
    const bool turns = !state.Has(RigidbodyConstraints2D::FreezeRotation);
    // An inertia of 0 keeps Box2D from turning the body. The clamp keeps the inverse within the
    // range of a float.
    const float inertia = turns && state.inertia > 0 ? std::clamp(state.inertia, 1e-9f, 1e18f) : 0;
    const b2MassData mass{Sane::Positive(state.mass), {0, 0}, inertia};
    native.SetMassData(&mass);
    native.SetLinearDamping(Sane::NonNegative(state.drag));
    native.SetAngularDamping(Sane::NonNegative(state.angularDrag));
    native.SetGravityScale(Sane::Value(state.gravityScale));
    native.SetBullet(state.collisionDetectionMode == CollisionDetectionMode2D::Continuous);

    body.velocityBefore = Sane::Value(state.velocity) * state.MovingAxes();
    body.spinBefore = turns ? Sane::Value(state.angularVelocity) * Math::DegToRad : 0;
    // Setting a velocity or a force restarts the wait for sleep, so only a change is passed on.
    if (body.velocityBefore != FromBox2D(native.GetLinearVelocity()))
        native.SetLinearVelocity(ToBox2D(body.velocityBefore));
    // Compared in degrees with the last pull, as the way through radians and back need not give
    // the same number.
    if (state.angularVelocity != body.lastState.angularVelocity || !turns) native.SetAngularVelocity(body.spinBefore);
    native.ApplyForceToCenter(ToBox2D(Sane::Value(state.force)), state.force != Vector2());
    native.ApplyTorque(Sane::Value(state.torque), state.torque != 0);
    // Comes last, because putting a body to sleep clears its velocity and force, and setting those
    // can wake it.
    if (state.isSleeping == native.IsAwake()) native.SetAwake(!state.isSleeping);
}

void Pull(Actor& body) {
    BodyState2D& state = *body.state;
    const b2Body& native = *body.native;
    const Pose2D before = SanePose(state);
    const Vector2 center = Sane::Value(state.centerOfMass);
    // The native position is the centre of mass, so this is how far the centre went, less the
    // frozen axes.
    const Vector2 moved = Sane::Value(FromBox2D(native.GetPosition()) - before * center) * state.MovingAxes();
    const float turned = Sane::Value(native.GetAngle() - before.angle * Math::DegToRad) * Math::RadToDeg;

    state.isSleeping = !native.IsAwake();
    // A sleeper keeps its pose to the last bit, so rounding does not make it look moved in the
    // next step.
    if (!state.isSleeping) {
        state.pose.angle = before.angle + turned;
        // A turn about the centre also moves the origin: with the centre at (1, 0), a quarter turn
        // in place carries the origin by (1, -1).
        state.pose.position = before.position + moved + (before.Turn(center) - state.pose.Turn(center));
    }
    state.velocity = Sane::Value(FromBox2D(native.GetLinearVelocity())) * state.MovingAxes();
    state.angularVelocity = Sane::Value(native.GetAngularVelocity() * Math::RadToDeg);
    state.force = {};
    state.torque = 0;
    body.lastState = state;
}

// A native joint knows its anchors from the centres of mass, and cannot be told that those have moved.
bool HasNewCenter(const Actor* body) {
    return body && !SamePoint(body->state->centerOfMass, body->lastState.centerOfMass);
}

void TestForBreak(Link& link, float deltaTime) {
    // Box2D keeps impulses, which the inverse time turns into forces: an impulse of 2 over a step
    // of 0.02 is a force of 100.
    link.state->isBroken = link.native->GetReactionForce(1 / deltaTime).Length() > link.state->breakForce ||
                           std::abs(link.native->GetReactionTorque(1 / deltaTime)) > link.state->breakTorque;
}

void AppendPoints(b2Contact& contact, std::vector<Solver2D::Contact>& contacts) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    b2Fixture* a = contact.GetFixtureA();
    b2Fixture* b = contact.GetFixtureB();
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        const b2Vec2 point = manifold.points[i];
        const b2ManifoldPoint& solved = contact.GetManifold()->points[i];
        // Box2D's normal leads from A to B and is flipped to lead to A. Points and separations
        // come from the world manifold, the impulses from the local one.
        contacts.push_back({PartOf(a).id, PartOf(b).id, FromBox2D(point), -FromBox2D(manifold.normal),
                            Actor::Of(b).VelocityBeforeAt(point) - Actor::Of(a).VelocityBeforeAt(point),
                            manifold.separations[i], solved.normalImpulse, solved.tangentImpulse});
    }
}

}  // namespace

class Solver2D::World {
public:
    World() {
        world.SetContactFilter(&filter);
        // A static body without fixtures, which is the fixed end for pins and for joints that have
        // no connected body.
        const b2BodyDef fixed;
        ground = world.CreateBody(&fixed);
    }

    void PutBody(Identity id, BodyState2D& state, std::vector<Part> parts) {
        Actor& body = bodies.Keep(id);
        body.state = &state;
        // Puts the centre of mass at the native origin. A centre that shifts therefore shifts the
        // parts too, which SamePart notices.
        for (Part& part : parts) part.shape = part.shape.At({-state.centerOfMass});

        const bool rebuild = !body.native || state.isKinematic != body.lastState.isKinematic ||
                             !std::ranges::equal(parts, body.parts, SamePart);
        if (rebuild) Rebuild(body, std::move(parts), state.isKinematic ? b2_kinematicBody : b2_dynamicBody);

        const Pose2D pose = SanePose(state);
        const bool placed =
            rebuild || state.pose != body.lastState.pose || state.constraints != body.lastState.constraints;
        if (placed) WakeTouching(body);
        body.native->SetTransform(ToBox2D(pose * Sane::Value(state.centerOfMass)), pose.angle * Math::DegToRad);
        // Comes after SetTransform, since the pin is fixed where the body then stands.
        if (placed) Pin(body);
    }

    void PutObstacle(const Part& part) {
        Actor& obstacle = obstacles.Keep(part.id);
        // An obstacle's shape is in world coordinates and its native body stays at the origin, so
        // one that has moved is built anew.
        if (!obstacle.native || !SamePart(obstacle.parts[0], part)) Rebuild(obstacle, {part}, b2_staticBody);
    }

    void PutJoint(Identity id, JointState2D& state, Identity bodyId, Identity connectedId) {
        Actor* body = bodies.Find(bodyId);
        Actor* connected = bodies.Find(connectedId);
        if (!body || body == connected) return;
        // Neither end could yield to the joint.
        if (body->state->isKinematic && (!connected || connected->state->isKinematic)) return;

        Link& link = links.Keep(id);
        const Vector2 anchor = Sane::Value(state.anchor);
        if (link.body != body || link.connected != connected || !SamePoint(link.anchor, anchor)) {
            Drop(link);
            const Pose2D holder = connected ? SanePose(*connected->state) : Pose2D();
            // With no angles, a body at (3, 0), an anchor of (1, 0) and a holder at (1, 0) give a
            // frame at (3, 0). The assignment also empties `native`, which is why Drop comes
            // first.
            link = {&state, body, connected, anchor, Inverse(holder) * SanePose(*body->state) * Pose2D{anchor}};
        }
        // The joint is attached again below with new anchors, while the frame stays as it was.
        if (HasNewCenter(body) || HasNewCenter(connected)) Drop(link);
        if (!link.native) link.native = state.turns ? Attach<b2RevoluteJointDef>(link) : Attach<b2WeldJointDef>(link);
        // Placing a body does not by itself wake what is joined to it.
        if (connected && connected->state->pose != connected->lastState.pose) toWake.push_back(body->native);
    }

    std::vector<Contact> Step(float deltaTime, Vector2 gravity) {
        links.EndRound([this](Link& link) { Drop(link); });
        for (Roster<Actor>* actors : {&bodies, &obstacles}) actors->EndRound([this](Actor& actor) { Drop(actor); });

        bodies.ForEach(PushMotion);
        // Comes after PushMotion, which would send these back to sleep along with their states.
        for (b2Body* sleeper : std::exchange(toWake, {})) sleeper->SetAwake(true);
        world.SetGravity(ToBox2D(Sane::Value(gravity)));
        world.Step(deltaTime, VelocityIterations, PositionIterations);
        bodies.ForEach(Pull);
        links.ForEach([&](Link& link) { TestForBreak(link, deltaTime); });

        std::vector<Contact> contacts;
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            // The list also holds pairs whose bounds merely overlap.
            if (contact->IsTouching()) AppendPoints(*contact, contacts);
        }
        return contacts;
    }

    bool HasOverflowed() const {
        for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            if (!body->GetPosition().IsValid() || !std::isfinite(body->GetAngle())) return true;
        }
        return false;
    }

private:
    void Rebuild(Actor& actor, std::vector<Part> parts, b2BodyType type) {
        Drop(actor);
        b2BodyDef definition;
        definition.type = type;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&actor);
        actor.native = world.CreateBody(&definition);
        actor.parts = std::move(parts);
        actor.lastState = {};
        for (size_t i = 0; i < actor.parts.size(); ++i) AddFixtures(actor, i);
    }

    // The order counts. The contacts must be read while the body exists. The links go before it,
    // as DestroyBody would destroy their joints and leave `native` dangling. They also put this
    // body into `toWake`, so it is erased after them. The pin dies with the body, so its pointer
    // is just cleared.
    void Drop(Actor& actor) {
        if (!actor.native) return;
        WakeTouching(actor);
        links.ForEach([&](Link& link) {
            if (link.body == &actor || link.connected == &actor) Drop(link);
        });
        std::erase(toWake, actor.native);
        world.DestroyBody(std::exchange(actor.native, nullptr));
        actor.pin = nullptr;
    }

    void Drop(Link& link) {
        if (!link.native) return;
        toWake.insert(toWake.end(), {link.native->GetBodyA(), link.native->GetBodyB()});
        world.DestroyJoint(std::exchange(link.native, nullptr));
    }

    template <class Definition>
    b2Joint* Attach(const Link& link) {
        // Native origins are centres of mass, so both anchors are measured from there: a frame at
        // (3, 0) and a holder's centre at (1, 0) give (2, 0). The ground needs no such shift.
        const Vector2 holderCenter = link.connected ? link.connected->state->centerOfMass : Vector2();
        Definition definition;
        definition.bodyA = link.connected ? link.connected->native : ground;
        definition.bodyB = link.body->native;
        definition.localAnchorA = ToBox2D(link.connectedFrame.position - holderCenter);
        definition.localAnchorB = ToBox2D(link.anchor - link.body->state->centerOfMass);
        definition.referenceAngle = link.connectedFrame.angle * Math::DegToRad;
        return world.CreateJoint(&definition);
    }

    // What rested on something that goes away must fall.
    void WakeTouching(const Actor& actor) {
        for (b2ContactEdge* edge = actor.native->GetContactList(); edge; edge = edge->next)
            toWake.push_back(edge->other);
    }

    void Pin(Actor& body) {
        if (body.pin) world.DestroyJoint(std::exchange(body.pin, nullptr));
        const Vector2 free = body.state->MovingAxes();
        // A free axis is 1 here and a frozen one 0. A kinematic body needs no pin, as forces do
        // not move it and its velocity already leaves the frozen axes out.
        if (free == Vector2(1) || body.state->isKinematic) return;
        if (free == Vector2()) {
            // With both axes frozen, the centre is held and turning is left free.
            b2RevoluteJointDef axle;
            axle.Initialize(ground, body.native, body.native->GetPosition());
            body.pin = world.CreateJoint(&axle);
        } else {
            // With one axis frozen, the body slides along the other and may still turn.
            b2WheelJointDef rail;
            rail.Initialize(ground, body.native, body.native->GetPosition(), ToBox2D(free));
            body.pin = world.CreateJoint(&rail);
        }
    }

    // The world keeps a pointer to the filter, which is declared first and so outlives it.
    LayerFilter filter;
    b2World world{{0, 0}};
    b2Body* ground = nullptr;
    Roster<Actor> bodies;
    Roster<Actor> obstacles;
    Roster<Link> links;
    // Raw pointers that are used in the next Step, so a destroyed body must be taken out.
    std::vector<b2Body*> toWake;
};

// World is complete just in this file, and the unique_ptr needs that to create and destroy it,
// hence the destructor below.
Solver2D::Solver2D() : world(std::make_unique<World>()) {}
Solver2D::~Solver2D() = default;

void Solver2D::PutBody(Identity id, BodyState2D& state, std::vector<Part> parts) {
    world->PutBody(id, state, std::move(parts));
}

void Solver2D::PutObstacle(const Part& part) { world->PutObstacle(part); }

void Solver2D::PutJoint(Identity id, JointState2D& state, Identity body, Identity connectedBody) {
    world->PutJoint(id, state, body, connectedBody);
}

std::vector<Solver2D::Contact> Solver2D::Step(float deltaTime, Vector2 gravity) {
    std::vector<Contact> contacts = world->Step(deltaTime, gravity);
    // Sane numbers can still overflow in a joint. One such body spoils Box2D's tree of bounds for all, and for good.
    if (world->HasOverflowed()) world = std::make_unique<World>();
    // Contacts hold identities and numbers and no native pointers, so they outlast a replaced
    // world. The next round of puts fills the new one.
    return contacts;
}

}  // namespace Engine
