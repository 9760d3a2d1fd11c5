/*
 * Runs bodies, contacts and joints through short simulations and compares the outcome with plain
 * mechanics. A test spawns its scene from YAML, sets velocities, forces or limits, lets time pass
 * with Steps or whole frames, and then reads positions, velocities or the lines of a contact log.
 * The expected values build on a step of 0.02 s, a gravity of 9.81 and a mass of 1 where none is
 * given. The last test feeds bad numbers to one body and watches the one beside it.
 */
#include "engine/physics/collision.hpp"
#include "engine/physics/joint.hpp"
#include "tests/engine/physics/physics_fixture.hpp"
#include "tests/support/contact_log.hpp"

namespace Engine {
namespace {

using ContactLog = Testing::ContactLog<Collider, Collision>;
using testing::ElementsAre;

struct RigidbodyTest : PhysicsTest {
    // Each frame lasts exactly one fixed step, so 50 steps make a second.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) app.Step(Time::FixedDeltaTime());
    }
    // A solid sphere of mass 2 and radius 1 has an inertia of 0.4 * 2 * 1 * 1 = 0.8. Without
    // gravity and angular drag it keeps the motion a test gives it.
    Handle<Rigidbody> SpawnFloating() {
        return Spawn("{Rigidbody: {mass: 2, useGravity: false, angularDrag: 0}, SphereCollider: {radius: 1}}");
    }
};

// In 2 s a body falls 19.62 whatever its mass; the tolerance leaves room for the error of discrete
// steps. The impulse gives the frozen body 1 m/s along x, hence 9 + 2 = 11. Its upward part and
// the spin from pushing 3 off centre must be swallowed by the constraints.
TEST_F(RigidbodyTest, ABodyFallsHalfGTSquaredUnlessTheAxisIsFrozen) {
    const auto falling = Spawn("{Rigidbody: {mass: 7}}");
    const auto frozen =
        Spawn("{position: [9, 0, 0], Rigidbody: {constraints: [FreezePositionY, FreezeRotation]}, BoxCollider: {}}");
    frozen->AddForceAtPosition({1, 1, 0}, {9, 0, 3}, ForceMode::Impulse);
    Steps(100);
    EXPECT_NEAR(falling->GetTransform().Position().y, -9.81f * 2 * 2 / 2, 0.25f);
    EXPECT_TRUE(Near(frozen->GetTransform().Position(), Vector3(11, 0, 0), 0.03f));
    EXPECT_TRUE(Approximately(frozen->Rotation(), Quaternion()));
}

TEST_F(RigidbodyTest, EachForceModeGivesItsVelocity) {
    const float inertia = 0.4f * 2;
    // Force and Impulse are divided by mass or inertia, the other two are not. Force and
    // Acceleration act over one step of 0.02 s: a force of 3 gives 0.02 * 3 / 2 = 0.03.
    const struct {
        ForceMode mode;
        float speed, spin;
    } cases[] = {{ForceMode::Force, 0.02f * 3 / 2, 0.02f * 3 / inertia},
                 {ForceMode::Impulse, 3.0f / 2, 3 / inertia},
                 {ForceMode::VelocityChange, 3, 3},
                 {ForceMode::Acceleration, 0.02f * 3, 0.02f * 3}};
    for (const auto& [mode, speed, spin] : cases) {
        const auto body = SpawnFloating();
        // The turn makes local forward point along world x. The relative force has to use it
        // before a step has run, while the torque is given in world axes.
        body->SetRotation(FromEuler(0, 90, 0));
        body->AddRelativeForce({0, 0, 3}, mode);
        body->AddTorque({3, 0, 0}, mode);
        // Several steps show that a force acts for one step only and is not applied again.
        Steps(5);
        EXPECT_TRUE(Near(body->Velocity(), Vector3(speed, 0, 0), 1e-4f)) << NameOf(mode);
        EXPECT_TRUE(Near(body->AngularVelocity(), Vector3(spin, 0, 0), 1e-3f)) << NameOf(mode);
        DestroyImmediate(body->GetSceneObject());
    }
}

TEST_F(RigidbodyTest, DragLimitsAndExplosionsAct) {
    const auto body = SpawnFloating();
    // The falloff is measured to the sphere's surface, 2 away, not to its centre, 3 away: 8 * (1 -
    // 2 / 4) = 4, and mass 2 turns that into a speed of 2.
    body->AddExplosionForce(8, {-3, 0, 0}, 4, 0, ForceMode::Impulse);
    EXPECT_TRUE(Near(body->Velocity(), Vector3(2, 0, 0), 1e-4f));
    // After 1 s a drag of 1 leaves 1 / e of the speed. The spin of 50 is cut to the default limit
    // of 7, where it stays because there is no angular drag.
    body->SetDrag(1);
    body->SetAngularVelocity({0, 50, 0});
    Steps(50);
    EXPECT_NEAR(body->Velocity().x, 2 / std::numbers::e, 0.02f);
    EXPECT_NEAR(body->AngularVelocity().y, 7, 1e-3f);
}

TEST_F(RigidbodyTest, MassFollowsTheSolidCollidersUntilItIsSet) {
    const auto body = Spawn(R"(
        Rigidbody: {useGravity: false}
        BoxCollider: {}
        children:
          - {name: Head, position: [4, 0, 0], BoxCollider: {size: [1, 1, 3]}}
          - {name: Sensor, position: [0, 9, 0], BoxCollider: {isTrigger: true}})");
    // The volumes are 1 and 3, so the mass is 2 * 4 = 8; the trigger adds nothing. The centre lies
    // at (2 * 0 + 6 * 4) / 8 = 3.
    body->SetDensity(2);
    EXPECT_FLOAT_EQ(body->Mass(), 8);
    EXPECT_TRUE(Near(body->CenterOfMass(), Vector3(3, 0, 0), 1e-4f));
    body->SetAngularVelocity({0, 2, 0});
    // A free body turns about its centre of mass, so that point stays in place while the body's
    // origin circles it.
    Steps(30);
    EXPECT_TRUE(Near(body->WorldCenterOfMass(), Vector3(3, 0, 0), 1e-3f));

    body->SetCenterOfMass({});
    EXPECT_EQ(body->WorldCenterOfMass(), body->Position());
    body->ResetCenterOfMass();
    EXPECT_TRUE(Near(body->CenterOfMass(), Vector3(3, 0, 0), 1e-3f));
}

TEST_F(RigidbodyTest, ABodyLandsSleepsAndFallsAgainWhenTheFloorGoes) {
    const auto floor = SpawnFloor();
    const auto body =
        Spawn("{name: Crate, position: [0, 2, 0], Rigidbody: {}, children: [{name: Lid, BoxCollider: {}}]}");
    // The logs sit on the body and the floor, while the collider that touches belongs to the child
    // Lid. Lines therefore name Crate, but the collision's collider is Lid.
    const auto log = body->GetSceneObject().AddComponent<ContactLog>();
    const auto floorLog = floor->GetSceneObject().AddComponent<ContactLog>();
    // Contact messages have to reach a disabled component too.
    log->SetEnabled(false);
    Steps(200);
    EXPECT_NEAR(body->Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(body->IsSleeping());
    // The underside drops 1.5 before it lands, which gives 5.42 m/s. The value is positive because
    // it is the floor's velocity as seen from the falling crate.
    EXPECT_NEAR(log->entered.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.3f);
    EXPECT_GT(log->entered.impulse.y, 4);
    EXPECT_TRUE(Near(log->entered.contacts.at(0).normal, Axis::Up, 0.01f));
    EXPECT_EQ(floorLog->entered.collider->Name(), "Lid");

    // Removing the floor has to wake the sleeping body, which then falls about 1.2 in half a
    // second.
    floor->SetEnabled(false);
    Steps(25);
    EXPECT_LT(body->Position().y, 0);
    EXPECT_THAT(log->lines, ElementsAre("Enter Floor", "Stay Floor", "Exit Floor"));
    EXPECT_THAT(floorLog->lines, ElementsAre("Enter Crate", "Stay Crate", "Exit Crate"));
}

// Post overlaps Gate, but neither has a body, so they report nothing to each other. The ball
// reaches only 0.2 sideways and clears Post, which begins at 0.4. The last body falls through the
// gate unreported because its collision detection is off.
TEST_F(RigidbodyTest, TriggersReportToBothSidesAndStopNothing) {
    const auto gate = app.Spawn("{name: Gate, BoxCollider: {isTrigger: true}}")->AddComponent<ContactLog>();
    app.Spawn("{name: Post, position: [0.9, 0, 0], BoxCollider: {}}");
    const auto ball = app.Spawn("{name: Ball, position: [0, 2, 0], Rigidbody: {}, SphereCollider: {radius: 0.2}}")
                          ->AddComponent<ContactLog>();
    Spawn("{position: [0, 3, 0], Rigidbody: {}, BoxCollider: {}}")->SetDetectCollisions(false);
    Steps(60);
    EXPECT_THAT(gate->lines, ElementsAre("Enter trigger Ball", "Stay trigger Ball", "Exit trigger Ball"));
    EXPECT_THAT(ball->lines, ElementsAre("Enter trigger Gate", "Stay trigger Gate", "Exit trigger Gate"));
}

TEST_F(RigidbodyTest, MaterialsDecideTheBounce) {
    app.Spawn("{BoxCollider: {size: [9, 1, 9], material: {bounciness: 1}}}");
    const auto ball =
        Spawn("{position: [0, 2, 0], Rigidbody: {useGravity: false}, SphereCollider: {material: {bounciness: 0.5}}}");
    ball->SetVelocity({0, -4, 0});
    Steps(30);
    // The two materials are averaged: 4 * (1 + 0.5) / 2 = 3. Without gravity the speed keeps this
    // value after the bounce.
    EXPECT_NEAR(ball->Velocity().y, 3, 0.1f);
}

TEST_F(RigidbodyTest, AMovedKinematicBodyCarriesWhatRestsOnIt) {
    const auto cart = Spawn("{Rigidbody: {isKinematic: true}, BoxCollider: {size: [4, 1, 4]}}");
    const auto crate = Spawn("{position: [0, 1, 0], Rigidbody: {}, BoxCollider: {}}");
    // Lets the crate settle before the cart starts.
    Steps(150);
    for (int step = 1; step <= 100; ++step) {
        // Moving 0.02 per step has to give the kinematic body a velocity of 1 m/s, as friction can
        // only drag the crate along with a surface that has one.
        cart->MovePosition({0.02f * step, 0, 0});
        Steps(1);
    }
    EXPECT_TRUE(Near(cart->GetTransform().Position(), Vector3(2, 0, 0), 1e-4f));
    EXPECT_NEAR(cart->Velocity().x, 1, 1e-3f);
    EXPECT_TRUE(Near(crate->Position(), Vector3(2, 1, 0), 0.15f));
}

// At 300 m/s a body covers 6 per step, so the discrete one is at 6 and then at 12, never touching
// a wall 0.1 thick. The continuous one stops at 9.95 - 0.1 = 9.85.
TEST_F(RigidbodyTest, ContinuousDetectionStopsWhatWouldTunnel) {
    app.Spawn("{position: [0, 0, 10], BoxCollider: {size: [20, 20, 0.1]}}");
    const auto discrete = Spawn("{position: [3, 0, 0], Rigidbody: {}, SphereCollider: {radius: 0.1}}");
    const auto continuous = Spawn("{Rigidbody: {collisionDetectionMode: Continuous}, SphereCollider: {radius: 0.1}}");
    for (const auto& body : {discrete, continuous}) body->SetVelocity({0, 0, 300});
    Steps(10);
    EXPECT_GT(discrete->Position().z, 10);
    EXPECT_NEAR(continuous->Position().z, 9.85f, 0.05f);
}

TEST_F(RigidbodyTest, OverlapsAreUndoneNoFasterThanAllowed) {
    SpawnFloor();
    const auto sunk = Spawn("{position: [0, 0.1, 0], Rigidbody: {}, BoxCollider: {}}");
    // The box should rest at 0.5 but may rise by only 0.2 per second, so after 1 s it is at 0.1 +
    // 0.2 = 0.3.
    sunk->SetMaxDepenetrationVelocity(0.2f);
    Steps(50);
    EXPECT_NEAR(sunk->Position().y, 0.3f, 0.03f);
}

TEST_F(RigidbodyTest, InterpolationMovesInEveryFrameAndHandMovesStillCount) {
    const auto body = SpawnFloating();
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    body->SetVelocity({6, 0, 0});
    // Gives the interpolation some steps to work from before movement is measured.
    app.RunFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body->GetTransform().Position().x;
        app.RunFrames();
        // Frames are shorter than steps. Without interpolation a frame would show a move of 0.12
        // or none, instead of an even 0.1.
        EXPECT_NEAR(body->GetTransform().Position().x - before, 0.1f, 1e-3f);
    }
    // A position set by hand must win over the interpolated one, and movement goes on from there.
    body->GetTransform().SetPosition({0, 5, 0});
    app.RunFrames(2);
    EXPECT_TRUE(Near(body->Position(), Vector3(0.2f, 5, 0), 0.15f));
}

TEST_F(RigidbodyTest, ACharacterJointHoldsItsAnchorAndStopsAtItsLimits) {
    const auto bone = app.Spawn(R"(
        name: Hip
        Rigidbody: {isKinematic: true}
        children:
          - name: Leg
            Rigidbody: {useGravity: false}
            BoxCollider: {center: [1, 0, 0]}
            CharacterJoint: {connectedBody: .., swing1Limit: [10], swing2Limit: {limit: 30}})")
                          ->FindChild("Leg")
                          ->GetComponent<Rigidbody>();
    // The joint's axis is x, so turning about it is the twist, whose limits of 70 and 20 are
    // defaults. The swings about y and z take their 10 and 30 from the YAML.
    const std::pair<Vector3, float> limits[] = {{Axis::Right, 70}, {Axis::Left, 20}, {Axis::Up, 10}, {Axis::Back, 30}};
    for (const auto& [axis, limit] : limits) {
        bone->SetRotation({});
        for (int step = 0; step < 100; ++step) {
            // The steady push would carry the leg far past its limit within 2 s if the joint did
            // not hold it.
            bone->AddTorque(axis * 2.0f);
            Steps(1);
        }
        EXPECT_LT(Angle(bone->Rotation(), AngleAxis(limit, axis)), 2) << limit;
        EXPECT_TRUE(Near(bone->Position(), Vector3(), 0.02f));
    }
}

// The pendulum's drag brings it to rest straight below its hinge at (-2, 0). The fixed joints,
// tied to the world, carry a weight of 9.81, which lies between the break forces of 9 and 11. A
// joint that breaks is removed from its object.
TEST_F(RigidbodyTest, JointsSwingOrHoldAndBreakUnderTooMuchForce) {
    const auto pendulum =
        Spawn("{Rigidbody: {drag: 2}, SphereCollider: {}, HingeJoint: {anchor: [-2, 0, 0], axis: [0, 0, 1]}}");
    const auto strong = Spawn("{position: [9, 0, 0], Rigidbody: {}, FixedJoint: {breakForce: 11}}");
    const auto weak = Spawn("{position: [19, 0, 0], Rigidbody: {}, FixedJoint: {breakForce: 9}}");
    Steps(400);
    EXPECT_TRUE(Near(pendulum->Position(), Vector3(-2, -2, 0), 0.1f));
    EXPECT_TRUE(Near(strong->Position(), Vector3(9, 0, 0), 0.01f));
    EXPECT_FALSE(weak->GetComponent<Joint>());
    EXPECT_LT(weak->Position().y, -100);

    DestroyImmediate(strong->GetComponent<Joint>());
    Steps(50);
    EXPECT_LT(strong->Position().y, -4);
}

TEST_F(RigidbodyTest, NonsenseOnOneBodyDoesNotSpread) {
    SpawnFloor();
    const auto bystander = Spawn("{position: [0, 0.5, 0], Rigidbody: {}, BoxCollider: {}}");
    for (const float bad : {NAN, INFINITY, -INFINITY, -1.0f, 0.0f, 1e30f}) {
        // Its underside at 0.9 cuts into the bystander, whose top is at 1, so bad values could
        // spread by contact as well as through the joint.
        const auto body = Spawn("{position: [0, 1.4, 0], Rigidbody: {}, BoxCollider: {}, CapsuleCollider: {}}");
        const auto joint = body->GetSceneObject().AddComponent<CharacterJoint>();
        const std::function<void()> abuses[] = {
            [&] { joint->connectedBody = bystander, joint->anchor = joint->axis = Vector3(bad); },
            [&] {
                joint->swing1Limit = joint->lowTwistLimit = {bad, bad, bad};
            },
            [&] { body->SetMass(bad); },
            [&] { body->SetDrag(bad), body->SetAngularDrag(bad), body->SetSleepThreshold(bad); },
            [&] { body->SetInertiaTensor(Vector3(bad)), body->SetMaxAngularVelocity(bad); },
            [&] { body->MoveRotation(FromXyzw(bad, bad, bad, bad)), body->SetMaxDepenetrationVelocity(bad); },
            [&] { body->AddExplosionForce(bad, Vector3(bad), bad, bad), body->AddTorque(Vector3(bad)); },
            [&] { body->SetCenterOfMass(Vector3(bad)), body->GetComponent<BoxCollider>()->size = Vector3(bad); },
            [&] { body->SetVelocity(Vector3(bad)), body->GetTransform().SetPosition(Vector3(bad)); }};
        // The abuses pile up on the same body, each followed by steps that would carry a bad value
        // on.
        for (const auto& abuse : abuses) {
            abuse();
            Steps(3);
            ASSERT_TRUE(std::isfinite(Magnitude(bystander->Position()) + Magnitude(bystander->Velocity()))) << bad;
        }
        DestroyImmediate(body->GetSceneObject());
    }
    // Shows that the world as a whole still simulates, well away from the abused body.
    const auto fresh = Spawn("{position: [30, 2, 0], Rigidbody: {}, BoxCollider: {}}");
    Steps(100);
    EXPECT_NEAR(fresh->Position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace Engine
