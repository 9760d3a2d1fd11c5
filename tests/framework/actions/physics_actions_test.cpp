/*
 * Runs physics actions, written as text, against objects spawned in a small application, and
 * compares what they write or move with values worked out by hand. `Run` hands back the machine
 * that holds the actions, with names such as `$Vector` or `$Record` bound to its parameters, which
 * the tests then read. Physics moves on only when a test calls `Steps` or runs frames, so a value
 * read straight after `Run` comes from the entry alone. Shapes are placed so that the expected
 * distances follow from their faces, and re-entering, retargeting or disposing a machine shows
 * what an action keeps between entries.
 */
#include "engine/physics/rigidbody.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "framework/media/physics/collider_event_listener.hpp"
#include "tests/framework/actions/action_fixture.hpp"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::TestMachine;

struct PhysicsActionsTest : Testing::ActionFixture {
    // Copies the record out, so the result stays as it was even if the machine later overwrites
    // the parameter. A parameter that is empty or holds another type throws and so ends the test,
    // which means that a call to this also proves that the action wrote a record of exactly `T`.
    template <class T>
    static T RecordOf(const TestMachine& machine) {
        const auto record = machine->GetInstance("Record").Exactly<T>();
        if (!record) throw std::runtime_error("The record is of another type.");
        return *record;
    }

    // Hands the application exactly one fixed step at a time, so `count` is the number of physics
    // steps. The expected values rest on a step of 0.02 s: 5 steps are 0.1 s and 50 steps are 1 s.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) app.Step(Time::FixedDeltaTime());
    }
};

TEST_F(PhysicsActionsTest, ForcesActOnceForEachEntryOrInEveryStep) {
    const auto ball = app.Spawn("{Rigidbody: {mass: 2, useGravity: false}}");
    // The impulse changes the velocity once per entry by 6 / 2 = 3 along x, however many steps
    // follow.
    const auto once = Run("Rigidbody.AddForce: {@, force: [6, 0, 0], forceMode: Impulse}", ball);
    // The continuous force accelerates by 10 / 2 = 5 along z, which makes 0.5 after the first 0.1
    // s and 1 after the second.
    Run("Rigidbody.AddRelativeForce: {@, force: [0, 0, 10], everyFrame: true}", ball);
    const auto watcher = Run("Rigidbody.GetVelocity: {@, velocity: $Vector, everyFrame: true}", ball);
    Steps(5);
    EXPECT_TRUE(Near(watcher->GetVector3("Vector"), {3, 0, 0.5f}));
    // Only the impulse is entered again, so x gains another 3 while z just goes on growing at its
    // old rate.
    once.Reenter();
    Steps(5);
    EXPECT_TRUE(Near(watcher->GetVector3("Vector"), {6, 0, 1}));
}

TEST_F(PhysicsActionsTest, WhatIsSetOnABodyIsReadBackAndActs) {
    const auto crate = app.Spawn("{Rigidbody: {}, BoxCollider: {size: 2}}");
    // The order matters: the mass is read after the density has set it, and the constraints are
    // read after both of the actions that change them.
    const auto machine = Run(R"(Rigidbody.SetDensity: {@, density: 3}, Rigidbody.GetMass: {@, mass: $Number},
        Rigidbody.SetConstraints: {@, constraints: FreezePositionY}, Rigidbody.SetFreezeRotation: {@},
        Rigidbody.GetConstraints: {@, constraints: $Record}, Rigidbody.MovePosition: {@, position: [4, 5, 6]},
        Rigidbody.GetClosestPointOnBounds: {@, position: [9, 0, 0], closestPoint: $Vector})",
                             crate);
    // The box has a volume of 2 * 2 * 2 = 8, times the density of 3.
    EXPECT_EQ(machine->GetFloat("Number"), 24);
    // 112 is the sum of the three rotation bits (16 + 32 + 64) and 4 is the bit for position Y, so
    // freezing the rotation has to add to the constraints set before it instead of replacing them.
    EXPECT_EQ(ToNumber(RecordOf<RigidbodyConstraints>(machine)), 112 + 4);
    // MovePosition stands earlier in the list but takes effect in a physics step, so the bounds
    // still lie around the origin here and reach to x = 1.
    EXPECT_TRUE(Near(machine->GetVector3("Vector"), {1, 0, 0}));
    Steps(20);
    // The body arrives at y = 5 although Y is frozen, and the same constraint keeps gravity from
    // pulling it down during the 20 steps.
    EXPECT_TRUE(Near(crate->GetTransform().Position(), {4, 5, 6}));
}

TEST_F(PhysicsActionsTest, EveryCastFindsTheWallAtItsDistanceAndAMissWritesTheEmptyRecord) {
    // The wall is 1 deep and centred on z = 10.5, so its near face lies at z = 10. The distances
    // below are measured to that face.
    const auto wall = app.Spawn("{position: [0, 0, 10.5], BoxCollider: {size: [9, 9, 1]}}")->GetComponent<Collider>();
    // Each distance is 10 minus the foremost point of the shape: the ray starts at 1, the sphere
    // reaches 2, and the box turned by 90 degrees points its half extent of 3 along z. The capsule
    // reaches 3 + 1 = 4, which leaves 6.
    const std::tuple<const char*, const char*, float> casts[] = {
        {"Raycast", "origin: [0, 0, 1]", 9},
        {"SphereCast", "radius: 2", 8},
        {"BoxCast", "halfExtend: [3, 1, 1], orientation: [0, 90, 0]", 7},
        {"CapsuleCast", "point1: [0, 0, -1], point2: [0, 0, 3], radius: 1", 6}};
    for (const auto& [name, shape, distance] : casts) {
        const auto settings = fmt::format("{}, direction: [0, 0, 1]", shape);
        const auto nearest =
            Run(fmt::format("Physics.{}: {{{}, hit: $Hit, hitInfo: $Record, everyFrame: true}}", name, settings));
        EXPECT_TRUE(nearest->GetBool("Hit")) << name;
        EXPECT_NEAR(RecordOf<RaycastHit>(nearest).distance, distance, 2e-3f) << name;
        const auto all = Run(fmt::format("Physics.{}All: {{{}, hits: $Record}}", name, settings));
        // `at(0)` throws if the list is empty, so a miss can't pass unnoticed.
        EXPECT_EQ(RecordOf<std::vector<RaycastHit>>(all).at(0).collider, wall) << name;

        // The cast runs every frame, so one frame without the wall must turn the earlier hit into
        // a miss. `RecordOf` throws on an empty parameter, hence the miss has to write a
        // RaycastHit without a collider, not clear the record.
        wall->SetEnabled(false);
        app.RunFrames();
        EXPECT_FALSE(nearest->GetBool("Hit") || RecordOf<RaycastHit>(nearest).collider) << name;
        // The next row needs the wall again.
        wall->SetEnabled(true);
    }
    // The start is left at its default, the origin, so the line crosses the face at z = 10 before
    // it ends at 11.
    EXPECT_TRUE(Run("Physics.Linecast: {end: [0, 0, 11], hit: $Hit}")->GetBool("Hit"));
    // An empty layer mask matches no layer, so the same line now misses.
    EXPECT_FALSE(Run("Physics.Linecast: {end: [0, 0, 11], layerMask: [], hit: $Hit}")->GetBool("Hit"));
    // The swept box is 1 wide and stands at the origin, so its front face starts at 0.5 and has
    // 9.5 left to the wall.
    const auto sweep =
        Run("SweepTest: {@, direction: [0, 0, 1], result: $Record}", app.Spawn("{Rigidbody: {}, BoxCollider: {}}"));
    EXPECT_NEAR(RecordOf<RaycastHit>(sweep).distance, 9.5f, 2e-3f);
}

TEST_F(PhysicsActionsTest, OverlapsHonourTheTriggerMode) {
    // A sphere of radius 0.5 around x = 3 begins at x = 2.5. The shapes below reach to 3, 2.6 and
    // 2 + 0.6 = 2.6, so they touch it, two of them just barely.
    const auto zone = app.Spawn("{position: [3, 0, 0], SphereCollider: {isTrigger: true}}")->GetComponent<Collider>();
    for (const auto& [name, shape] : {std::pair("Box", "halfExtend: [3, 1, 1]"), std::pair("Sphere", "radius: 2.6"),
                                      std::pair("Capsule", "point2: [2, 0, 0], radius: 0.6")}) {
        const auto found = Run(fmt::format("Physics.Overlap{}: {{{}, colliders: $Record}}", name, shape));
        EXPECT_THAT(RecordOf<std::vector<Handle<Collider>>>(found), ElementsAre(zone)) << name;
        EXPECT_TRUE(Run(fmt::format("Check{}: {{{}, hit: $Hit}}", name, shape))->GetBool("Hit")) << name;
        // The trigger is found by default and drops out only when the query asks to ignore
        // triggers.
        EXPECT_FALSE(Run(fmt::format("Check{}: {{{}, queryTrigger: Ignore, hit: $Hit}}", name, shape))->GetBool("Hit"));
    }
    // `colliderPosition` stands in for the real place of the collider at x = 3. Seen from the
    // origin, a sphere of radius 0.5 around y = 7 is closest at 6.5.
    const auto closest =
        Run("GetClosestPoint: {collider: $Target, colliderPosition: [0, 7, 0], closestPoint: $Vector}", zone);
    EXPECT_TRUE(Near(closest->GetVector3("Vector"), {0, 6.5f, 0}));
}

TEST_F(PhysicsActionsTest, GravityMovesBodiesOfItsOwnDimension) {
    const auto solid = app.Spawn("{Rigidbody: {}}");
    const auto flat = app.Spawn("{Rigidbody2D: {}}");
    // The two gravities point along different axes, so a body that followed the wrong one would
    // end up visibly elsewhere.
    Run("Physics.SetGravity: {gravity: [0, 0, 2]}, Physics2D.SetGravity: {gravity: [4, 0]}");
    Steps(50);
    // After 1 s the distance is half the gravity: 2 / 2 = 1 here and 4 / 2 = 2 for the flat body.
    // Adding up step by step overshoots a little, 2 * 0.02 * 0.02 * 1275 = 1.02 if the velocity is
    // updated first, hence the wide tolerances.
    EXPECT_TRUE(Near(solid->GetTransform().Position(), {0, 0, 1}, 0.03f));
    EXPECT_TRUE(Near(flat->GetTransform().Position(), {2, 0, 0}, 0.05f));
}

TEST_F(PhysicsActionsTest, TogglingNeedsAColliderItself) {
    const auto box = app.Spawn("{name: Gate, BoxCollider: {}}")->GetComponent<Collider>();
    const std::string toggle = "ToggleCollider: {colliderParameter: $Target, enable: false}";
    Run(toggle);
    // The scene object does own a collider, but the parameter must hold the collider itself: the
    // action logs an error naming the object and toggles nothing.
    Run(toggle, box->GetSceneObject());
    EXPECT_TRUE(app.LoggedError("Gate (Engine.SceneObject) doesn't have a Collider"));
    EXPECT_TRUE(box->IsEnabled());
    Run(toggle, box);
    EXPECT_FALSE(box->IsEnabled());
}

TEST_F(PhysicsActionsTest, A2DBodyReportsAllThatItsQueriesFind) {
    // The quarter turn makes the body's local x point along world y, which the relative force at
    // the end relies on. Without gravity, that push is all that changes the velocity.
    const auto body = app.Spawn("{rotation: 90, Rigidbody2D: {mass: 4, gravityScale: 0}, CircleCollider2D: {}}");
    const auto near = app.Spawn("{position: [3, 0, 0], BoxCollider2D: {}}")->GetComponent<Collider2D>();
    app.Spawn("{BoxCollider2D: {isTrigger: true}}");
    const auto cast = Run("Rigidbody2D.Cast: {@, direction: [1, 0], numHits: $Number, results: $Record}", body);
    // The trigger at the origin, which the body already overlaps, counts as a hit along with the
    // box at x = 3.
    EXPECT_EQ(cast->GetFloat("Number"), 2);
    // The overlapped trigger comes first, so index 1 is the box. Its near face at 2.5 minus the
    // circle's radius of 0.5 leaves 2.
    EXPECT_NEAR(RecordOf<std::vector<RaycastHit2D>>(cast).at(1).distance, 2, 1e-3f);
    const auto overlap =
        Run("Rigidbody2D.OverlapCollider: {@, contactFilter: {useTriggers: true}, numOverlaps: $Number}", body);
    EXPECT_EQ(overlap->GetFloat("Number"), 1);

    const std::string distance = "Rigidbody2D.Distance: {@, collider: $Other, colliderDistance2D: $Record}";
    EXPECT_NEAR(RecordOf<ColliderDistance2D>(Run(distance, body, near)).distance, 2, 1e-3f);
    // A scene object in place of a collider leaves the record unwritten.
    EXPECT_FALSE(Run(distance, body, near->GetSceneObject())->GetInstance("Record"));

    const auto pushed = Run(R"(Rigidbody2D.AddRelativeForce: {@, force: [8, 0], forceMode: Impulse},
                               Rigidbody2D.GetVelocity: {@, velocity: $Flat, everyFrame: true})",
                            body);
    Steps(3);
    // The impulse gives 8 / 4 = 2, turned from local x to world y.
    EXPECT_TRUE(Near(pushed->GetVector2("Flat"), {0, 2}));
}

TEST_F(PhysicsActionsTest, Every2DCastFindsTheWallWithinItsDepths) {
    app.Spawn("{position: [10.5, 0, 3], BoxCollider2D: {size: [1, 9]}}");
    // The near face lies at x = 10. The circle reaches 2, the box turned by 90 degrees reaches 6 /
    // 2 = 3, and the capsule takes its reach of 4 from its size of 8, so the radius of 9 has no
    // influence. The second column names the field in which the matching All action puts its list.
    const std::tuple<const char*, const char*, const char*, float> casts[] = {
        {"Raycast", "hits", "direction: [1, 0], origin: [1, 0]", 9},
        {"CircleCast", "hits", "direction: [1, 0], radius: 2", 8},
        {"BoxCast", "hits", "direction: [1, 0], size: [1, 6], angle: 90", 7},
        {"CapsuleCast", "hitInfo", "direction: [1, 0], size: [8, 1], radius: 9, capsuleDirection: Horizontal", 6},
        {"Linecast", "hitInfo", "start: [5, 0], end: [20, 0]", 5}};
    for (const auto& [name, list, shape, distance] : casts) {
        const auto nearest = Run(fmt::format("Physics2D.{}: {{{}, hitInfo: $Record}}", name, shape));
        EXPECT_NEAR(RecordOf<RaycastHit2D>(nearest).distance, distance, 1e-3f) << name;
        // The wall lies at z = 3, so a minimum depth of 4 excludes it. The action must still write
        // an empty list, since `RecordOf` throws when there is none.
        const auto tooDeep = Run(fmt::format("Physics2D.{}All: {{{}, minDepth: 4, {}: $Record}}", name, shape, list));
        EXPECT_THAT(RecordOf<std::vector<RaycastHit2D>>(tooDeep), ElementsAre()) << name;
    }
    const auto pierced = Run("GetRayIntersection: {rayOrigin: [10.5, 0, 0], rayDirection: [0, 0, 5], result: $Record}");
    // The ray meets the wall's plane at z = 3. The distance is in world units and doesn't depend
    // on the direction's length of 5.
    EXPECT_EQ(RecordOf<RaycastHit2D>(pierced).distance, 3);
}

// Every action lists `everyFrame` last.
TEST_F(PhysicsActionsTest, The2DQueriesListTheirSettingsInTheirOwnOrder) {
    // The order differs even between near twins: BoxCast has the direction before the angle,
    // BoxCastAll the other way round. Sorting or unifying the fields would break this test.
    const std::pair<const char*, const char*> queries[] = {
        {"BoxCast", "origin size direction angle maxDistance layerMask minDepth maxDepth hitInfo"},
        {"BoxCastAll", "origin size angle direction maxDistance layerMask minDepth maxDepth hits"},
        {"CapsuleCast",
         "origin size radius capsuleDirection angle direction maxDistance layerMask minDepth maxDepth hitInfo"},
        {"OverlapCapsule", "point size capsuleDirection angle layerMask queryTrigger minDepth maxDepth collider"},
    };
    for (const auto& [name, settings] : queries) {
        const TypeInfo* type = app.Types().Find(fmt::format("Kavo.StateMachine.Actions.Physics2D.{}", name));
        // Stops here if the name is unknown, because the loop below dereferences the type.
        ASSERT_TRUE(type) << name;
        std::vector<std::string_view> own;
        for (const FieldInfo& field : type->fields) {
            // Inherited fields are left out, so only the order within the action's own class is
            // compared.
            if (field.declaredBy == type && field.name != "everyFrame") own.push_back(field.name);
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(own, " ")), settings);
    }
}

TEST_F(PhysicsActionsTest, Each2DOverlapWritesItsOwnKindOfResult) {
    const auto floor = app.Spawn("{BoxCollider2D: {size: [9, 1]}}");
    const auto collider = floor->GetComponent<Collider2D>();
    // OverlapBox gives the scene object, while OverlapCircle gives the collider and OverlapArea
    // stores it as an instance.
    EXPECT_EQ(Run("Physics2D.OverlapBox: {size: 1, collider: $Other}")->GetObject("Other"), floor);
    EXPECT_EQ(Run("OverlapCircle: {radius: 1, collider: $Other}")->GetObject("Other"), collider);
    // `Other` starts out as the floor, and the capsule at y = 5 is far above it, so an empty
    // result proves that a miss overwrites the old value.
    EXPECT_FALSE(
        Run("Physics2D.OverlapCapsule: {point: [0, 5], size: 1, collider: $Other}", {}, floor)->GetObject("Other"));
    EXPECT_EQ(Run("OverlapArea: {pointA: [1, 3], pointB: [0, 0], collider: $Record}")->GetInstance("Record"), collider);
    EXPECT_THAT(RecordOf<std::vector<Handle<Collider2D>>>(Run("Physics2D.OverlapPoint: {colliders: $Record}")),
                ElementsAre(collider));

    // The box's lower face at 1 - 0.5 = 0.5 rests exactly on the floor's upper face.
    app.Spawn("{position: [0, 1, 0], Rigidbody2D: {}, BoxCollider2D: {}}");
    const auto contacts = Run("GetContacts: {collider: $Target, contacts: $Record, everyFrame: true}", floor);
    // Clearing the target after the entry must not stop the reports: the action goes on with the
    // collider it found when it was entered.
    contacts->SetObject("Target", {});
    Steps(10);
    // Two boxes that lie flat on each other touch at two points, one at each end of the shared
    // edge.
    EXPECT_EQ(RecordOf<std::vector<ContactPoint2D>>(contacts).size(), 2u);
    Run("SetCollisionLayerMask: {}");
    Steps(10);
    EXPECT_EQ(RecordOf<std::vector<ContactPoint2D>>(contacts).size(), 0u);
}

TEST_F(PhysicsActionsTest, MessageActionsWriteTheirContacts) {
    const auto floor = app.Spawn("{BoxCollider: {size: [9, 1, 9]}}");
    const auto gate = app.Spawn("{BoxCollider2D: {isTrigger: true}}");
    const auto ball = app.Spawn("{position: [0, 1.2, 0], Rigidbody: {}, SphereCollider: {}}");
    const auto disc = app.Spawn("{position: [0, 1.2, 0], Rigidbody2D: {}, CircleCollider2D: {}}");
    const auto entered = Run("OnCollisionEnter: {@, collision: $Record}", floor);
    const auto stayed = Run("OnCollisionStay: {@, collision: $Record}", floor);
    const auto left = Run("OnTriggerExit2D: {@, otherCollider: $Other}", gate);
    // Both bodies fall 0.2 before they touch anything. In 20 steps, or 0.4 s, gravity near 9.81
    // would take them about 0.8 down: the ball has landed, but the disc is still inside the gate,
    // which it leaves after falling 2.2.
    Steps(20);
    EXPECT_EQ(RecordOf<Collision>(entered).sceneObject, ball);
    EXPECT_FALSE(left->GetObject("Other"));
    Steps(30);
    EXPECT_EQ(left->GetObject("Other"), disc->GetComponent<Collider2D>());

    entered.Reenter();
    stayed.Reenter();
    // Entering OnCollisionEnter again clears its old record, whereas OnCollisionStay keeps what it
    // wrote.
    EXPECT_FALSE(entered->GetInstance("Record"));
    EXPECT_TRUE(stayed->GetInstance("Record"));
}

TEST_F(PhysicsActionsTest, AMessageActionLetsGoOfTheListenerThatItTook) {
    using Kavo::Physics::ColliderEventListener;
    const auto first = SceneObject::Create("First"), second = SceneObject::Create("Second");
    const auto machine = Run("OnTriggerEnter: {@, otherCollider: $Other}", first);
    // The target changes while the action is still listening to the first object. Leaving has to
    // unsubscribe from the listener taken at entry, not from the one that the parameter now leads
    // to.
    machine->SetObject("Target", second);
    machine.Reenter();
    EXPECT_TRUE(ColliderEventListener::Get(first)->onTriggerEnter.IsEmpty());
    EXPECT_FALSE(ColliderEventListener::Get(second)->onTriggerEnter.IsEmpty());
    // Disposing the machine must let go of the listener too, or its event would keep a callback
    // into a dead machine.
    machine.runtime->Dispose();
    app.RunFrames();
    EXPECT_TRUE(ColliderEventListener::Get(second)->onTriggerEnter.IsEmpty());
}

}  // namespace
