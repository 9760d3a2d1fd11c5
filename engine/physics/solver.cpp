/*
 * Runs the rigid body simulation on a Bullet world. In each round the caller puts its bodies,
 * obstacles and joints again, a joint after its bodies, and then calls Step. Step drops what was
 * not put, pushes the bodies' states into Bullet, advances once and pulls the results into the
 * same states, so these must live until it returns. Native objects last from round to round and
 * are remade when their shape or kind changes. Contacts are gathered and adjusted in
 * solveConstraints, between detection and solving.
 */
#include "engine/physics/solver.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/bullet.hpp"
#include "engine/physics/sane.hpp"

namespace Engine {
namespace {

// A contact with a wider gap is reported only if it passed on an impulse.
constexpr float ContactDistance = 0.01f;
// Bullet ignores bounciness below this approach speed, which lets bodies come to rest.
constexpr float SlowestBounce = 1;
constexpr int SolverIterations = 16;

// A body or an obstacle.
struct Actor {
    // Holds the geometry that `compound` and `native` point to, and stands first so that it is
    // destroyed last.
    std::vector<Solver::Part> parts;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> native;
    // Belongs to the caller and is set again in each round. Null for an obstacle.
    BodyState* state = nullptr;
    // The state as the last step left it, which shows what was changed from outside since.
    BodyState lastState;

    // Relies on Add having stored the address and on the roster not moving its entries.
    static Actor& Of(const btCollisionObject* object) { return *static_cast<Actor*>(object->getUserPointer()); }
    // An obstacle has one part and no compound, so for it Bullet's index does not choose a part.
    const Solver::Part& PartAt(int child) const { return parts[compound ? child : 0]; }
    Vector3 VelocityAt(const btVector3& point) const {
        return FromBullet(native->getVelocityInLocalPoint(point - native->getCenterOfMassPosition()));
    }
    float MaxDepenetration() const {
        // An obstacle brings no limit of its own, so the smaller of the two is the body's.
        return state ? Sane::NonNegative(state->maxDepenetrationVelocity) : Sane::Largest;
    }
};

struct Link {
    JointState* state = nullptr;
    Actor* body = nullptr;
    // Null when the joint holds on to the world.
    Actor* connected = nullptr;
    Pose frame;
    Pose connectedFrame;
    // Bullet writes the joint's forces here, so it has to outlive `native`.
    btJointFeedback feedback;
    std::unique_ptr<btGeneric6DofSpring2Constraint> native;
};

// Leaves out friction and bounciness, so that changing them does not rebuild the body.
bool SamePart(const Solver::Part& a, const Solver::Part& b) { return a.id == b.id && a.shape.IsNear(b.shape); }

// Bullet has a body's origin at its centre of mass and its axes along the principal ones. This is
// that frame in the body's own coordinates: the body's pose times it gives Bullet's pose, and its
// inverse leads back.
Pose MassFrameOf(const BodyState& state) { return Sane::Value(state.MassFrame()); }

void Teleport(btRigidBody& native, const Pose& pose) {
    native.setInterpolationWorldTransform(ToBullet(pose));
    native.setWorldTransform(ToBullet(pose));
}

// A drag of 2 over a step of 0.02 keeps 0.96 of the speed. From 50 on nothing is kept; without the
// floor the body would turn back.
float Kept(float drag, float deltaTime) { return std::max(0.0f, 1 - Sane::NonNegative(drag) * deltaTime); }

Vector3 LimitSpin(const BodyState& state, Vector3 angularVelocity) {
    return ClampMagnitude(Sane::Value(angularVelocity), Sane::NonNegative(state.maxAngularVelocity));
}

// Has to follow the placing in Push, because the world inertia depends on the body's rotation.
void PushMotion(Actor& body, float deltaTime, Vector3 gravity) {
    const BodyState& state = *body.state;
    btRigidBody& native = *body.native;
    const float mass = Sane::Positive(state.mass);
    Vector3 inertia = Sane::Value(state.distribution.inertia);
    // To Bullet an inertia of 0 means an axis that cannot turn, so a tiny real one is kept above
    // it.
    for (int i = 0; i < 3; ++i) inertia[i] = inertia[i] > 0 ? std::max(inertia[i], 1e-9f) : 0;
    native.setMassProps(mass, ToBullet(inertia));
    native.setLinearFactor(ToBullet(state.MovingAxes()));
    native.setAngularFactor(ToBullet(state.TurningAxes()));
    native.updateInertiaTensor();

    const Vector3 velocity = Sane::Value(state.velocity) * Kept(state.drag, deltaTime);
    const Vector3 spin = LimitSpin(state, state.angularVelocity) * Kept(state.angularDrag, deltaTime);
    // The factors hold back only forces and impulses, so speed along a frozen axis is taken out
    // here.
    native.setLinearVelocity(ToBullet(velocity * state.MovingAxes()));
    native.setAngularVelocity(ToBullet(spin * state.TurningAxes()));
    // Bullet's own gravity is off, so weight joins the other forces, for the bodies that want it.
    native.applyCentralForce(ToBullet(Sane::Value(state.force) + (state.useGravity ? gravity * mass : Vector3())));
    native.applyTorque(ToBullet(Sane::Value(state.torque)));

    // The threshold is energy for each unit of mass, half the square of the speed, so 0.005 gives
    // a speed of 0.1.
    const float restingSpeed = std::sqrt(2 * Sane::NonNegative(state.sleepThreshold));
    native.setSleepingThresholds(restingSpeed, restingSpeed);
}

// Asked only about a body that is awake now, so a sleeping `before` means that it was woken since.
bool WasDisturbed(const BodyState& now, const BodyState& before) {
    return before.isSleeping || now.pose != before.pose || now.velocity != before.velocity ||
           now.angularVelocity != before.angularVelocity || now.force != Vector3() || now.torque != Vector3();
}

void Push(Actor& body, float deltaTime, Vector3 gravity) {
    const BodyState& state = *body.state;
    Teleport(*body.native, Sane::Value(state.pose, body.lastState.pose) * MassFrameOf(state));
    if (!state.isKinematic) PushMotion(body, deltaTime, gravity);
    if (state.isSleeping) {
        body.native->forceActivationState(ISLAND_SLEEPING);
    } else if (WasDisturbed(state, body.lastState)) {
        // This also restarts Bullet's sleep timer. Done on every step, it would keep a resting
        // body from ever falling asleep.
        body.native->activate(true);
    }
}

void Pull(Actor& body) {
    BodyState& state = *body.state;
    const btRigidBody& native = *body.native;
    state.isSleeping = !native.isActive();
    if (!state.isKinematic) {
        const Pose moved = FromBullet(native.getWorldTransform()) * Inverse(MassFrameOf(state));
        // The way through the mass frame rounds, and a sleeper could creep over many steps, so its
        // pose is left alone.
        if (!state.isSleeping) state.pose = Sane::Value(moved, Sane::Value(state.pose));
        state.velocity = Sane::Value(FromBullet(native.getLinearVelocity()));
        state.angularVelocity = LimitSpin(state, FromBullet(native.getAngularVelocity()));
    }
    // Forces act for one step. The copy comes last, so the next Push compares with exactly what
    // the caller was given.
    state.force = state.torque = {};
    body.lastState = state;
}

void SetLimits(Link& link) {
    for (int axis = 0; axis < 3; ++axis) {
        const AngleRange& range = link.state->turns[axis];
        // The angles are taken one after the other, which has no answer once the middle one reaches a right angle.
        const float most = axis == 1 ? 85 : 179;
        const auto radians = [&](float degrees) {
            return Math::Clamp(Sane::Value(degrees), -most, most) * Math::DegToRad;
        };
        // Limits given the wrong way round are swapped, because Bullet would take them for a free
        // axis.
        const auto [low, high] = std::minmax({radians(range.low), radians(range.high)});
        // Bullet counts the linear axes as 0 to 2 and the angular ones as 3 to 5. A low limit
        // above the high one, as in 1 and -1, frees the axis.
        link.native->setLimit(3 + axis, range.isLimited ? low : 1, range.isLimited ? high : -1);
        link.native->setBounce(3 + axis, Math::Clamp01(Sane::Value(range.bounciness)));
    }
}

void TestForBreak(Link& link) {
    const btVector3& force = link.feedback.m_appliedForceBodyA;
    const btVector3 lever =
        link.native->getCalculatedTransformA().getOrigin() - link.body->native->getCenterOfMassPosition();
    // Bullet reports torque about the centre of mass, including what the force does through its
    // lever. Taking that off leaves the joint's own: a force of 10, at right angles 2 from the
    // centre, accounts for 20.
    const btVector3 torque = link.feedback.m_appliedTorqueBodyA - lever.cross(force);
    link.state->isBroken = force.length() > link.state->breakForce || torque.length() > link.state->breakTorque;
}

bool IsSphere(const Solver::Part& part) { return part.shape.Native().getShapeType() == SPHERE_SHAPE_PROXYTYPE; }

// So that the edges between a mesh's triangles do not knock a rolling sphere aside.
void UseFaceNormal(btManifoldPoint& point, const Shape& mesh, int triangleIndex) {
    const std::optional<Shape::Triangle> corners = mesh.TriangleAt(triangleIndex);
    if (!corners) return;
    const auto& [a, b, c] = *corners;
    const btVector3 normal = ToBullet(Normalized(Cross(b - a, c - a)));
    // A triangle may be wound either way, so its normal is turned to the side that Bullet chose.
    // One without area changes nothing.
    if (!normal.isZero()) point.m_normalWorldOnB = normal * Math::Sign(normal.dot(point.m_normalWorldOnB));
}

// The world keeps pointers to these. As its first base they are built before Bullet's part and
// destroyed after it.
struct Machinery {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
};

}  // namespace

class Solver::World : Machinery, public btDiscreteDynamicsWorld {
public:
    World() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &impulses, &configuration) {
        setGravity({0, 0, 0});
        getSolverInfo().m_numIterations = SolverIterations;
        getSolverInfo().m_restitutionVelocityThreshold = SlowestBounce;
        // Overlaps of any depth are undone without leaving speed behind.
        getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    }

    // The rosters are destroyed before Bullet's part of the world, which would still point into
    // them, so everything is taken out first.
    ~World() override {
        links.ForEach([this](Link& link) { Drop(link); });
        for (Roster<Actor>* actors : {&bodies, &obstacles}) actors->ForEach([this](Actor& actor) { Drop(actor); });
    }

    void PutBody(Identity id, BodyState& state, std::vector<Part> parts) {
        Actor& body = bodies.Keep(id);
        body.state = &state;
        const Pose toMassFrame = Inverse(MassFrameOf(state));
        // Parts arrive in the body's coordinates and move to the mass frame, the compound's
        // origin. A shifted centre of mass therefore moves them all and leads to a rebuild.
        for (Part& part : parts) part.shape = part.shape.ConvexHull().At(toMassFrame * part.shape.GetPose());

        // Being kinematic decides the mass and flags at creation, so a change needs a new native
        // body.
        if (!body.native || state.isKinematic != body.lastState.isKinematic ||
            !std::ranges::equal(parts, body.parts, SamePart)) {
            return Rebuild(body, std::move(parts));
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            body.parts[i].friction = parts[i].friction;
            body.parts[i].bounciness = parts[i].bounciness;
        }
    }

    void PutObstacle(const Part& part, bool travels) {
        Actor& obstacle = obstacles.Keep(part.id);
        const Pose& pose = part.shape.GetPose();
        if (!obstacle.native || !obstacle.parts[0].shape.SharesGeometryWith(part.shape)) {
            // The old shape lives on in `parts` until the end of this method, so its native body
            // can be taken out first.
            Drop(obstacle);
            obstacle.native = std::make_unique<btRigidBody>(0, nullptr, &part.shape.Native());
            Teleport(*obstacle.native, pose);
            Add(obstacle, true);
            // Bullet puts an object without mass to sleep as it is added.
            obstacle.native->activate(true);
        } else if (pose == obstacle.parts[0].shape.GetPose()) {
            // Bullet refreshes the velocities of kinematic objects only while they are awake, so
            // old ones are cleared by hand. Awake, it would also keep the bodies resting on it
            // from sleeping.
            obstacle.native->setLinearVelocity({0, 0, 0});
            obstacle.native->setAngularVelocity({0, 0, 0});
            obstacle.native->forceActivationState(ISLAND_SLEEPING);
        } else {
            WakeBodiesNear(obstacle);
            // Bullet takes a kinematic object's velocity from the way between these two
            // transforms. From the old pose it pushes and carries: 0.1 in a step of 0.02 is a
            // speed of 5. From the new one it jumps without speed.
            obstacle.native->setInterpolationWorldTransform(
                ToBullet(travels ? obstacle.parts[0].shape.GetPose() : pose));
            obstacle.native->setWorldTransform(ToBullet(pose));
            obstacle.native->activate(true);
        }
        obstacle.parts = {part};
    }

    void PutJoint(Identity id, JointState& state, Identity bodyId, Identity connectedId) {
        Actor* body = bodies.Find(bodyId);
        Actor* connected = bodies.Find(connectedId);
        // Find knows only bodies put in this round. A joint turned away here is not kept, so Step
        // drops it.
        if (!body || body == connected) return;
        // With neither end free to move, there is nothing to solve.
        if (body->state->isKinematic && (!connected || connected->state->isKinematic)) return;

        Link& link = links.Keep(id);
        link.state = &state;
        const Pose frame = Sane::Value(state.frame);
        // A rebuilt body has already dropped the constraint, and Attach makes a new one, so only
        // the joint's own changes matter here.
        if (link.body != body || link.connected != connected || !NearlySame(link.frame, frame)) {
            Drop(link);
            link.body = body;
            link.connected = connected;
            link.frame = frame;
            link.connectedFrame = Sane::Value(state.connectedFrame);
        }
        Attach(link);
    }

    std::vector<Contact> Step(float deltaTime, Vector3 gravity) {
        // Links go first, because dropping one reads its bodies.
        links.EndRound([this](Link& link) { Drop(link); });
        for (Roster<Actor>* actors : {&bodies, &obstacles}) actors->EndRound([this](Actor& actor) { Drop(actor); });

        bodies.ForEach([&](Actor& body) { Push(body, deltaTime, Sane::Value(gravity)); });
        // Comes after Push, which puts sleepers back to sleep. Without an argument, the call
        // leaves kinematic objects alone.
        for (btCollisionObject* sleeper : std::exchange(toWake, {})) sleeper->activate();
        // With 0 substeps Bullet takes a single step of exactly this length.
        stepSimulation(deltaTime, 0);
        bodies.ForEach(Pull);
        links.ForEach(TestForBreak);
        return std::exchange(contacts, {});
    }

private:
    void Add(Actor& actor, bool isKinematic) {
        btRigidBody& native = *actor.native;
        native.setUserPointer(&actor);
        // Flags come before addRigidBody, which reads them to choose the collision group.
        native.setFlags(BT_DISABLE_WORLD_GRAVITY);
        if (isKinematic) native.setCollisionFlags(native.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        addRigidBody(&native);
    }

    // The order matters. Neighbours are found through manifolds, which vanish with the body, and
    // joints must go before what they hold. Dropping joints puts this very body on the wake list,
    // so it is erased only afterwards.
    void Drop(Actor& actor) {
        if (!actor.native) return;
        WakeBodiesNear(actor);
        links.ForEach([&](Link& link) {
            if (link.body == &actor || link.connected == &actor) Drop(link);
        });
        std::erase(toWake, actor.native.get());
        removeRigidBody(actor.native.get());
        actor.native.reset();
    }

    void Drop(Link& link) {
        if (!link.native) return;
        toWake.push_back(link.body->native.get());
        if (link.connected) toWake.push_back(link.connected->native.get());
        removeConstraint(link.native.get());
        link.native.reset();
    }

    void Rebuild(Actor& body, std::vector<Part> parts) {
        // Removes the old native body while the compound and parts that it uses still exist.
        Drop(body);
        body.compound = std::make_unique<btCompoundShape>(false);
        body.parts = std::move(parts);
        for (const Part& part : body.parts) {
            body.compound->addChildShape(ToBullet(part.shape.GetPose()), &part.shape.Native());
        }
        // Any mass above 0 makes the body dynamic. PushMotion sets the real one before the step.
        body.native = std::make_unique<btRigidBody>(body.state->isKinematic ? 0 : 1, nullptr, body.compound.get());
        Teleport(*body.native, Sane::Value(body.state->pose));
        Add(body, body.state->isKinematic);
    }

    void Attach(Link& link) {
        // Bullet wants both frames relative to the mass frames. Without a connected body, the
        // second is in world coordinates.
        const btTransform frame = ToBullet(Inverse(MassFrameOf(*link.body->state)) * link.frame);
        const Pose holderFrame = link.connected ? MassFrameOf(*link.connected->state) : Pose();
        const btTransform connectedFrame = ToBullet(Inverse(holderFrame) * link.connectedFrame);
        if (!link.native) {
            btRigidBody& holder = link.connected ? *link.connected->native : ground;
            link.native =
                std::make_unique<btGeneric6DofSpring2Constraint>(*link.body->native, holder, frame, connectedFrame);
            link.native->setJointFeedback(&link.feedback);
            // The flag stops the two linked bodies from colliding with each other.
            addConstraint(link.native.get(), true);
        }
        link.native->setFrames(frame, connectedFrame);
        // A sleeping joint is not solved, so its old forces would be tested for a break again.
        link.feedback.m_appliedForceBodyA = link.feedback.m_appliedTorqueBodyA = {0, 0, 0};
        SetLimits(link);

        const Actor* holder = link.connected;
        // A sleeping body would not follow a holder that was moved from outside.
        if (holder && holder->state->pose != holder->lastState.pose) toWake.push_back(link.body->native.get());
    }

    // What rested on something that goes away must fall.
    void WakeBodiesNear(const Actor& actor) {
        for (btPersistentManifold* manifold : Manifolds()) {
            Actor& a = Actor::Of(manifold->getBody0());
            Actor& b = Actor::Of(manifold->getBody1());
            if (&a == &actor || &b == &actor) toWake.push_back((&a == &actor ? b : a).native.get());
        }
    }

    std::span<btPersistentManifold*> Manifolds() {
        return {dispatcher.getInternalManifoldPointer(), static_cast<size_t>(dispatcher.getNumManifolds())};
    }

    // Bullet calls this once contacts are found and before it solves them, so changes to a point
    // count in this step. `contacts` starts empty, because Step hands it over whole, and matches
    // `points` by index. Entries may be erased only after the impulses are copied.
    void solveConstraints(btContactSolverInfo& info) override {
        std::vector<const btManifoldPoint*> points;
        for (btPersistentManifold* manifold : Manifolds()) {
            for (int i = 0; i < manifold->getNumContacts(); ++i) {
                btManifoldPoint& point = manifold->getContactPoint(i);
                contacts.push_back(
                    Prepare(Actor::Of(manifold->getBody0()), Actor::Of(manifold->getBody1()), point, info));
                points.push_back(&point);
            }
        }
        btDiscreteDynamicsWorld::solveConstraints(info);

        for (size_t i = 0; i < points.size(); ++i) contacts[i].impulse = points[i]->getAppliedImpulse();
        std::erase_if(contacts, [](const Contact& contact) {
            return contact.separation > ContactDistance && contact.impulse <= 0;
        });
    }

    // Bullet has one material for a whole body and no limit on depenetration, so both are set on the point.
    static Contact Prepare(const Actor& a, const Actor& b, btManifoldPoint& point, const btContactSolverInfo& info) {
        const Part& partA = a.PartAt(point.m_index0);
        const Part& partB = b.PartAt(point.m_index1);
        const btVector3& where = point.getPositionWorldOnB();
        // Filled before the point is altered, so the report has the normal and depth that were
        // measured.
        const Contact contact{partA.id,
                              partB.id,
                              FromBullet(where),
                              FromBullet(point.m_normalWorldOnB),
                              b.VelocityAt(where) - a.VelocityAt(where),
                              point.getDistance()};

        if (partB.smoothsSpheres && IsSphere(partA)) UseFaceNormal(point, partB.shape, point.m_index1);
        if (partA.smoothsSpheres && IsSphere(partB)) UseFaceNormal(point, partA.shape, point.m_index0);
        // Friction of 0.4 on 0.8 gives 0.6.
        point.m_combinedFriction = Sane::NonNegative((partA.friction + partB.friction) / 2);
        point.m_combinedRestitution = Math::Clamp01(Sane::Value((partA.bounciness + partB.bounciness) / 2));
        // Bullet separates a pair at its depth times m_erp2 over the time step. This is the depth
        // at which that speed reaches the limit: a limit of 10, a step of 0.02 and an m_erp2 of
        // 0.2 give 1.
        const float deepest = std::min(a.MaxDepenetration(), b.MaxDepenetration()) * info.m_timeStep / info.m_erp2;
        point.setDistance(std::max(point.getDistance(), -deepest));
        return contact;
    }

    // Never added to the world. It is the fixed end of joints without a connected body.
    btRigidBody ground{0, nullptr, nullptr};
    Roster<Actor> bodies;
    Roster<Actor> obstacles;
    Roster<Link> links;
    // May name an object twice, but none that was dropped.
    std::vector<btCollisionObject*> toWake;
    std::vector<Contact> contacts;
};

Solver::Solver() : world(std::make_unique<World>()) {}
Solver::~Solver() = default;

void Solver::PutBody(Identity id, BodyState& state, std::vector<Part> parts) {
    world->PutBody(id, state, std::move(parts));
}

void Solver::PutObstacle(const Part& part, bool travels) { world->PutObstacle(part, travels); }

void Solver::PutJoint(Identity id, JointState& state, Identity body, Identity connectedBody) {
    world->PutJoint(id, state, body, connectedBody);
}

std::vector<Solver::Contact> Solver::Step(float deltaTime, Vector3 gravity) { return world->Step(deltaTime, gravity); }

MassDistribution Solver::Distribute(std::span<const Shape> shapes) {
    if (shapes.empty()) return {};
    btCompoundShape compound(false);
    std::vector<float> shares;
    float volume = 0;
    for (const Shape& shape : shapes) {
        // A mesh's geometry holds on to its hull, so the pointer stays good after this temporary
        // is gone.
        compound.addChildShape(ToBullet(shape.GetPose()), &shape.ConvexHull().Native());
        volume += shares.emplace_back(shape.Volume());
    }
    // The shares add up to 1, so the inertia is that of one unit of mass. Volumes of 1 and 3
    // become 0.25 and 0.75.
    for (float& share : shares) share /= volume;

    btTransform principal;
    btVector3 inertia;
    compound.calculatePrincipalAxisTransform(shares.data(), principal, inertia);
    const Pose frame = Sane::Value(FromBullet(principal));
    return {frame.position, FromBullet(inertia), frame.rotation};
}

}  // namespace Engine
