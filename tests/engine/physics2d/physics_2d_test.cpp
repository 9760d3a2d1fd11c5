/*
 * Simulates and queries 2D physics and compares the results with values worked out by hand. The
 * fixture spawns objects from YAML and runs fixed steps of 0.02 s; queries are also made directly
 * after a change, with no step between. Angles and angular velocities are in degrees, and z is no
 * part of the simulation but serves as depth for filters and ordering. The last test feeds bad
 * numbers to one body and watches the one beside it.
 */
#include "engine/physics2d/physics_2d.hpp"

#include "engine/physics2d/joint_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/scene/transform.hpp"
#include "tests/support/contact_log.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

using ContactLog = Testing::ContactLog<Collider2D, Collision2D>;
using testing::ElementsAre;

struct Physics2DTest : testing::Test {
    template <class T = Rigidbody2D>
    Handle<T> Spawn(std::string yaml) {
        return app.Spawn(std::move(yaml))->GetComponent<T>();
    }
    // Its top is at height 0.
    Handle<Collider2D> SpawnFloor() {
        return Spawn<Collider2D>("{name: Floor, BoxCollider2D: {size: [100, 1], offset: [0, -0.5]}}");
    }
    // As each frame is one fixed step long, 100 steps are 2 s.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) app.Step(Time::FixedDeltaTime());
    }

    Testing::TestApplication app;
    // Lets triggers through as well, which a default filter does not.
    const ContactFilter2D everything = ContactFilter2D::Within(LayerMask::Everything());
};

TEST_F(Physics2DTest, AWheelTurnedByHandAndLetGoSpinsDownInPlace) {
    const auto wheel = Spawn(
        "{position: [640, 360, 5], Rigidbody2D: {isKinematic: true, angularDrag: 1, constraints: FreezePosition}}");
    for (int turn = 1; turn <= 4; ++turn) {
        // The body has to count whole turns, which the transform's angles do not keep. Each step
        // turns by 100 degrees, less than half a turn, so the direction is clear and the sum is
        // -400.
        wheel->GetTransform().SetEulerAngles({0, 0, -100.0f * turn});
        Steps(1);
    }
    EXPECT_NEAR(wheel->Rotation(), -400, 0.01f);

    wheel->SetIsKinematic(false);
    // With a drag of 1 the spin decays as 900 * exp(-t), which adds up to a turn of 900 degrees.
    // It falls below 1 after about 6.8 s, or 340 steps, so the limit of 500 only guards against a
    // wheel that never slows.
    wheel->SetAngularVelocity(900);
    for (int step = 0; step < 500 && std::abs(wheel->AngularVelocity()) > 1; ++step) Steps(1);
    EXPECT_LE(std::abs(wheel->AngularVelocity()), 1);
    EXPECT_NEAR(wheel->Rotation(), -400 + 900, 3);
    // The transform shows the same angle within one turn: 500 - 360 = 140.
    EXPECT_NEAR(wheel->GetTransform().EulerAngles().z, 140, 3);
    EXPECT_EQ(wheel->GetTransform().Position(), Vector3(640, 360, 5));

    // The angle set is taken as it is, without keeping the turns counted so far. What is left of
    // the spin adds at most about 0.02 in one step.
    wheel->SetRotation(0);
    Steps(1);
    EXPECT_NEAR(wheel->Rotation(), 0, 0.05f);
}

TEST_F(Physics2DTest, GravityForcesAndImpulsesFollowMassAndInertia) {
    const auto falling = Spawn("{position: [50, 0, 0], Rigidbody2D: {gravityScale: 0.5}}");
    const auto disc = Spawn(
        "{Rigidbody2D: {mass: 2, gravityScale: 0, angularDrag: 0}, CircleCollider2D: {radius: 2, offset: [1, 0]}}");
    // The inertia is that of a disc about its own centre of mass: 2 * 2 * 2 / 2 = 4. The
    // collider's offset does not add to it.
    EXPECT_FLOAT_EQ(disc->Inertia(), 4);
    // The push passes 1 to the right of the centre of mass at (1, 0), so it gives a speed of 6 / 2
    // = 3 and a spin of 6 * 1 / 4 = 1.5 radians per second. The force lasts one step: 100 * 0.02 /
    // 2 = 1.
    disc->AddForceAtPosition({0, 6}, {2, 0}, ForceMode2D::Impulse);
    disc->AddForce({100, 0});
    Steps(100);
    EXPECT_NEAR(falling->Position().y, -9.81f, 0.15f);
    EXPECT_TRUE(Near(disc->Velocity(), Vector2(1, 3), 1e-3f));
    EXPECT_NEAR(disc->AngularVelocity(), 1.5f * Math::RadToDeg, 0.01f);
    // From (1, 0), 2 s at (1, 3) lead to (3, 6).
    EXPECT_TRUE(Near(disc->WorldCenterOfMass(), Vector2(3, 6), 0.05f));
}

TEST_F(Physics2DTest, AFrozenAxisHoldsAgainstASlope) {
    app.Spawn("{rotation: 30, BoxCollider2D: {size: [50, 1]}}");
    const auto ball = Spawn("{position: [0, 3, 0], Rigidbody2D: {constraints: FreezePositionX}, CircleCollider2D: {}}");
    Steps(100);
    EXPECT_EQ(ball->Position().x, 0);
    // The ball's centre is 0.5 + 0.5 = 1 from the slope's middle line, measured square to it.
    // Straight up at x = 0 that makes 1 / cos(30) = 1.155.
    EXPECT_NEAR(ball->Position().y, 1 / std::cos(30 * Math::DegToRad), 0.03f);
}

TEST_F(Physics2DTest, APendulumKeepsItsLengthAndFallsWhenItsHingeIsGone) {
    // The anchor puts the hinge at (0, 5), 2 away from the bob, so the lowest point of the swing
    // is 3.
    const auto bob =
        Spawn("{position: [2, 5, 0], Rigidbody2D: {}, CircleCollider2D: {}, HingeJoint2D: {anchor: [-2, 0]}}");
    float lowest = 5;
    for (int step = 0; step < 100; ++step) {
        // Changing the collider in mid-swing moves the centre of mass, but must not shift the
        // hinge.
        if (step == 20) bob->GetComponent<CircleCollider2D>()->offset = {0.2f, 0};
        Steps(1);
        ASSERT_NEAR(Distance(bob->Position(), Vector2(0, 5)), 2, 0.02f);
        lowest = std::min(lowest, bob->Position().y);
    }
    EXPECT_NEAR(lowest, 3, 0.02f);

    // Disabling the joint has to wake a sleeping body, or it would stay hanging in the air.
    bob->Sleep();
    bob->GetComponent<Joint2D>()->SetEnabled(false);
    Steps(100);
    EXPECT_LT(bob->Position().y, -10);
}

// The two boxes overlap, yet the load keeps its place, so joined bodies do not push each other
// apart. Turning the holder from 30 to 120 degrees swings the load by 90, from (0.5, 0) to (0,
// 0.5).
TEST_F(Physics2DTest, AFixedJointCarriesItsBodyUntilTheLoadBreaksIt) {
    const auto holder = Spawn("{rotation: 30, Rigidbody2D: {isKinematic: true}, BoxCollider2D: {}}");
    const auto load =
        Spawn("{position: [0.5, 0, 0], Rigidbody2D: {}, BoxCollider2D: {}, FixedJoint2D: {breakForce: 15}}");
    const auto joint = load->GetComponent<Joint2D>();
    joint->connectedBody = holder;
    Steps(100);
    holder->SetRotation(120);
    Steps(50);
    EXPECT_TRUE(Near(load->Position(), Vector2(0, 0.5f), 0.02f));
    EXPECT_NEAR(load->Rotation(), 90, 2);

    // Neither the weight of 9.81 nor the swing may exceed the break force of 15.
    ASSERT_TRUE(joint);
    // The weight becomes 19.62, more than the joint bears. The body is woken because a sleeping
    // one would not feel it.
    load->SetMass(2);
    load->WakeUp();
    Steps(1);
    // A broken joint is destroyed, which empties the handle.
    EXPECT_FALSE(joint);
}

TEST_F(Physics2DTest, AMoveArrivesInOneStepAndLeavesNoVelocity) {
    // The second body is a dynamic one: gravity and drag must not keep it from its target, and the
    // speed needed to get there must not remain afterwards.
    for (const char* kind : {"isKinematic: true", "drag: 3, angularDrag: 2"}) {
        const auto body = Spawn(fmt::format("{{Rigidbody2D: {{{}}}}}", kind));
        body->MovePosition({1, 0.5f});
        body->MoveRotation(40);
        Steps(1);
        EXPECT_TRUE(Near(Vector2(body->GetTransform().Position()), Vector2(1, 0.5f), 1e-3f)) << kind;
        EXPECT_NEAR(body->Rotation(), 40, 0.01f);
        EXPECT_EQ(body->Velocity(), Vector2());
    }
}

TEST_F(Physics2DTest, ACapsuleFallsThroughATriggerLandsAndPassesAnIgnoredLayer) {
    const auto floor = SpawnFloor();
    app.Spawn("{name: Gate, position: [0, 3, 0], BoxCollider2D: {isTrigger: true}}");
    const auto body = Spawn(
        "{position: [0, 5, 0], layer: Water, Rigidbody2D: {}, CapsuleCollider2D: {size: [2, 1], direction: "
        "Horizontal}}");
    const auto log = body->GetSceneObject().AddComponent<ContactLog>();
    Steps(150);
    EXPECT_NEAR(body->Position().y, 0.5f, 0.03f);
    // A body that sleeps still counts as touching what it rests on.
    EXPECT_TRUE(body->IsSleeping() && body->IsTouching(floor) && body->IsTouchingLayers(LayerMask::Of(DefaultLayer)));
    // Seen from the floor, the normal points away from the capsule, down into the floor.
    EXPECT_TRUE(Near(Physics2D::GetContacts(*floor).at(0).normal, Vector2(0, -1), 0.01f));

    // Set from one side, the mask holds for the pair of layers. The sleeping body has to wake,
    // lose its contact and fall through.
    Physics2D::SetLayerCollisionMask(DefaultLayer, ~LayerMask::Of(WaterLayer).bits);
    Steps(50);
    EXPECT_LT(body->Position().y, -2);
    EXPECT_THAT(log->lines, ElementsAre("Enter trigger Gate", "Stay trigger Gate", "Exit trigger Gate", "Enter Floor",
                                        "Stay Floor", "Exit Floor"));
}

TEST_F(Physics2DTest, CastsHitEachShapeAtTheComputedDistance) {
    // The surface is where a collider centred at x = 10 begins. The box lies on its side, 10 - 4 /
    // 2 = 8; the circle's radius takes the scale without its sign, 10 - 0.5 * 3 = 8.5.
    const std::pair<const char*, float> cases[] = {{"BoxCollider2D: {size: [1, 4]}, rotation: 90", 8},
                                                   {"CircleCollider2D: {}, scale: [-3, 1, 1]", 8.5f},
                                                   {"CapsuleCollider2D: {size: [5, 1], direction: Horizontal}", 7.5f}};
    for (const auto& [yaml, surface] : cases) {
        SCOPED_TRACE(yaml);
        const auto collider = Spawn<Collider2D>(fmt::format("{{position: [10, 0, 0], {}}}", yaml));
        // The second value is how far the shape reaches ahead of its centre. An empty shape is a
        // point, and the capsule is turned to lie along the cast, 3 / 2 = 1.5.
        const std::pair<Shape2D, float> casts[] = {
            {{}, 0},
            {Shape2D::Circle(1), 1},
            {Shape2D::Box({1, 1}), 0.5f},
            {Shape2D::Capsule({1, 3}, CapsuleDirection2D::Vertical).At({{}, 90}), 1.5f}};
        for (const auto& [shape, reach] : casts) {
            // The direction has a length of 2, but the distance stays in world units and the
            // fraction is a part of the 20.
            const RaycastHit2D hit = Physics2D::CastAll(shape, {2, 0}, 20, everything).at(0);
            EXPECT_NEAR(hit.distance, surface - reach, 1e-3f);
            EXPECT_NEAR(hit.fraction, hit.distance / 20, 1e-5f);
            EXPECT_NEAR(hit.point.x, surface, 1e-3f);
            EXPECT_TRUE(Near(hit.normal, Vector2(-1, 0), 0.01f));
            EXPECT_THAT(Physics2D::CastAll(shape, {0, 1}, Math::Infinity, everything), ElementsAre());
        }
        // Starting inside a collider is a hit at distance 0.
        EXPECT_EQ(Physics2D::CastAll(Shape2D().At({{10, 0}}), {1, 0}, 5, everything).at(0).distance, 0);
        DestroyImmediate(collider->GetSceneObject());
    }
}

TEST_F(Physics2DTest, DistancesAreNegativeInsideAnOverlap) {
    const auto box = Spawn<Collider2D>("{BoxCollider2D: {size: 2}}");
    const auto other = Spawn<Collider2D>("{position: [5, 0, 0], BoxCollider2D: {}}");
    // The gap runs from 1 to 5 - 0.5 = 4.5. After the move the other box's underside is at 0.75,
    // which is 0.25 below this one's top.
    EXPECT_NEAR(box->DistanceTo(*other).distance, 3.5f, 1e-4f);
    other->GetTransform().SetPosition({0, 1.25f, 0});
    const ColliderDistance2D gap = box->DistanceTo(*other);
    EXPECT_NEAR(gap.distance, -0.25f, 1e-4f);
    EXPECT_TRUE(Near(gap.normal, Vector2(0, -1), 1e-4f));
    EXPECT_NEAR(gap.pointA.y, 1, 1e-4f);
    other->SetEnabled(false);
    // A disabled collider has no distance, and the result says so instead of giving a number.
    EXPECT_FALSE(box->DistanceTo(*other).isValid);
}

TEST_F(Physics2DTest, FiltersChooseByDepthTriggerAndNormal) {
    const auto deep = Spawn<Collider2D>("{position: [0, 0, 7], BoxCollider2D: {}}");
    const auto near = Spawn<Collider2D>("{position: [0, 0, 2], BoxCollider2D: {isTrigger: true}}");
    // Results come in order of depth, not of creation.
    EXPECT_THAT(Physics2D::Overlap(Shape2D(), everything), ElementsAre(near, deep));
    EXPECT_THAT(Physics2D::Overlap(Shape2D(), {}), ElementsAre(deep));
    ContactFilter2D filter = ContactFilter2D::Within(LayerMask::Everything(), 0, 5);
    EXPECT_THAT(Physics2D::Overlap(Shape2D(), filter), ElementsAre(near));
    // Turns the depth range around: only what lies outside 0 to 5 counts.
    filter.useOutsideDepth = true;
    EXPECT_THAT(Physics2D::Overlap(*near, filter), ElementsAre(deep));

    // The angle is that of the surface normal: a top points up at 90 degrees, the right side at 0.
    // The trigger is left out here, so the cast from above finds one hit.
    const ContactFilter2D tops{.useNormalAngle = true, .minNormalAngle = 80, .maxNormalAngle = 100};
    EXPECT_EQ(Physics2D::CastAll(Shape2D().At({{0, 5}}), {0, -1}, 9, tops).size(), 1u);
    EXPECT_EQ(Physics2D::CastAll(Shape2D().At({{5, 0}}), {-1, 0}, 9, tops).size(), 0u);

    // The ray drifts 0.1 sideways per unit of depth. It meets the plane z = 2 at x = 0.2, inside
    // the near box, and z = 7 at x = 0.7, past the deep one's edge at 0.5.
    const auto pierced = Physics2D::GetRayIntersectionAll({{}, {0.1f, 0, 1}}, Math::Infinity, LayerMask::Everything());
    ASSERT_EQ(pierced.size(), 1u);
    EXPECT_TRUE(Near(pierced[0].point, Vector2(0.2f, 0), 1e-4f));
}

TEST_F(Physics2DTest, NonsenseOnOneBodyDoesNotSpread) {
    SpawnFloor();
    const auto bystander = Spawn("{position: [0, 0.5, 0], Rigidbody2D: {}, BoxCollider2D: {}}");
    for (const float bad : {NAN, INFINITY, -INFINITY, -1.0f, 0.0f, 1e30f}) {
        // Spawned 0.1 deep in the bystander and then joined to it, so bad values have two ways to
        // spread.
        const auto body = Spawn("{position: [0, 1.4, 0], Rigidbody2D: {}, BoxCollider2D: {}, CapsuleCollider2D: {}}");
        const auto joint = body->GetSceneObject().AddComponent<FixedJoint2D>();
        const std::function<void()> abuses[] = {
            [&] { joint->connectedBody = bystander, joint->anchor = Vector2(bad); },
            [&] { body->SetMass(bad), body->SetInertia(bad); },
            [&] { body->SetDrag(bad), body->SetAngularDrag(bad), body->MoveRotation(bad); },
            [&] { body->AddForceAtPosition(Vector2(bad), Vector2(bad)), body->Cast(Vector2(bad), bad); },
            [&] {
                body->GetComponent<CapsuleCollider2D>()->size = {1, bad}, body->MovePosition(Vector2(bad));
            },
            [&] { body->SetCenterOfMass(Vector2(bad)), body->GetComponent<BoxCollider2D>()->size = Vector2(bad); },
            [&] { body->SetVelocity(Vector2(bad)), body->GetTransform().SetPosition(Vector3(bad)); }};
        // Each abuse comes on top of the earlier ones and gets three steps to do harm.
        for (const auto& abuse : abuses) {
            abuse();
            Steps(3);
            ASSERT_TRUE(std::isfinite(Magnitude(bystander->Position()) + Magnitude(bystander->Velocity()))) << bad;
        }
        DestroyImmediate(body->GetSceneObject());
    }
    // Stands clear of the abused body, but over the same floor, to show that the world still
    // works.
    const auto fresh = Spawn("{position: [30, 2, 0], Rigidbody2D: {}, BoxCollider2D: {}}");
    Steps(100);
    EXPECT_NEAR(fresh->Position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace Engine
