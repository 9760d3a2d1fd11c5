/*
 * Checks the physics components, mostly by flying a ball through a collider and counting the
 * events that come out. Such a test subscribes with Count and then calls Throw, which spawns a
 * ball, simulates one second and returns the counter while clearing it, so each throw is judged
 * alone. The later tests do without the ball and read bodies and raycasts directly.
 */
#include "engine/render/mesh.hpp"
#include "framework/media/module.hpp"
#include "framework/media/physics/collider_event_listener.hpp"
#include "framework/media/physics/combine_mesh_collider.hpp"
#include "framework/media/physics/contact_delegates.hpp"
#include "framework/media/physics/pausable_rigidbody.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Physics {
namespace {

using Engine::Handle;
using Engine::Rigidbody;
using Engine::SceneObject;

struct PhysicsComponentsTest : testing::Test, Engine::Tracked {
    void Count(auto& event) {
        // Handlers share one counter, so a listener subscribed for both enter and exit yields 2
        // for a ball that flies right through.
        event.Add(this, [this] { ++count; });
    }

    // How many events come as a ball flies along x through the origin.
    int Throw(std::string_view settings = "", std::string_view collider = "") {
        // The settings become further keys of the ball, while collider goes inside its
        // SphereCollider. Empty settings leave a comma at the end of the map, which YAML allows.
        const auto ball = app.Spawn(
            fmt::format("{{position: [-3, 0, 0], Rigidbody: {{useGravity: false}}, SphereCollider: {{{}}}, {}}}",
                        collider, settings));
        // Without gravity, one second at speed 6 takes the ball from x = -3 to x = 3 unless
        // something stops it.
        ball->GetComponent<Rigidbody>()->SetVelocity({6, 0, 0});
        app.RunSeconds(1);
        Engine::DestroyImmediate(ball);
        return std::exchange(count, 0);
    }

    Testing::TestApplication app{{RegisterMedia}};
    int count = 0;
};

TEST_F(PhysicsComponentsTest, AListenersGateIsLatchedWhenItsParentChanges) {
    const auto gate = app.Spawn("{BoxCollider: {isTrigger: true}}");
    const auto group = SceneObject::Create("Group");
    gate->SetParent(group);
    const auto listener = ColliderEventListener::Get(gate);
    // The gate was spawned without a listener, so the first Get has to supply one and the second
    // has to find it again.
    EXPECT_EQ(ColliderEventListener::Get(gate), listener);
    Count(listener->onTriggerEnter);
    Count(listener->onTriggerExit);

    // The gate took its state when it was parented to the still open group, so closing the group
    // now does not reach it.
    ColliderEventListener::Get(group)->SetInteractable(false);
    EXPECT_EQ(Throw(), 2);
    // This move picks up the closed group two levels up. Opening the group afterwards comes too
    // late, so the throw counts 0 until the parent changes again.
    gate->SetParent(SceneObject::Create("Inner", group));
    ColliderEventListener::Get(group)->SetInteractable(true);
    EXPECT_EQ(Throw(), 0);
    gate->SetParent(nullptr);
    EXPECT_EQ(Throw(), 2);
    gate->BroadcastMessage("OnReturnedToPool");
    EXPECT_EQ(Throw(), 0);
}

TEST_F(PhysicsComponentsTest, CollisionsPassByLayerOrByTag) {
    Count(app.Spawn("{BoxCollider: {}, CollisionDelegate: {targetLayerMask: [Water], targetTag: Ball}}")
              ->GetComponent<CollisionDelegate>()
              ->CollisionEnter);
    // An untagged ball on the default layer meets neither condition. Either one alone is enough in
    // the next two throws.
    EXPECT_EQ(Throw(), 0);
    EXPECT_EQ(Throw("layer: Water"), 1);
    EXPECT_EQ(Throw("tag: Ball"), 1);
}

TEST_F(PhysicsComponentsTest, ADisabledTriggerDelegateStillPassesItsTag) {
    const auto forwarder =
        app.Spawn("{BoxCollider: {isTrigger: true}, TriggerDelegate: {targetTag: Ball, ignoreTrigger: true}}")
            ->GetComponent<TriggerDelegate>();
    Count(forwarder->TriggerEnter);
    // While enabled, the delegate passes even a ball without the tag. With ignoreTrigger, a ball
    // that is itself a trigger is dropped although its tag matches.
    EXPECT_EQ(Throw(), 1);
    EXPECT_EQ(Throw("tag: Ball", "isTrigger: true"), 0);
    // Disabling reverses the first result: now only the tag lets a ball through.
    forwarder->SetEnabled(false);
    EXPECT_EQ(Throw(), 0);
    EXPECT_EQ(Throw("tag: Ball"), 1);
}

TEST_F(PhysicsComponentsTest, APassNeedsAChangeOfSide) {
    const auto goal = app.Spawn(
        "{rotation: [0, 90, 0], BoxCollider: {isTrigger: true}, TriggerPassDelegate: {separationNormal: [0, 0, 1]}}");
    Count(goal->GetComponent<TriggerPassDelegate>()->OnTriggerPassed);
    // Awake is sent by hand after the subscription, and one flight must still count as one pass.
    goal->SendMessage("Awake");
    EXPECT_EQ(Throw(), 1);
    // The first rotation turned the local z normal onto the world's x axis, along which the ball
    // flies. This one turns it onto the y axis, so the ball enters and leaves without changing
    // sides.
    goal->GetTransform().SetEulerAngles({90, 0, 0});
    EXPECT_EQ(Throw(), 0);
}

TEST_F(PhysicsComponentsTest, APausedBodyHangsStillAndGoesOnAsItWasMoving) {
    const auto pausable = app.Spawn("{Rigidbody: {}, PausableRigidbody: {}}")->GetComponent<PausableRigidbody>();
    const auto body = pausable->GetComponent<Rigidbody>();
    app.RunSeconds(0.5f);
    const Engine::Vector3 position = body->Position(), velocity = body->Velocity();
    // Pause and Continue return whether they changed anything, so the repeated call gives false.
    EXPECT_TRUE(pausable->Pause());
    EXPECT_FALSE(pausable->Pause());
    app.RunSeconds(0.5f);
    EXPECT_TRUE(Near(body->Position(), position) && body->IsSleeping());
    EXPECT_TRUE(pausable->Continue());
    EXPECT_FALSE(pausable->Continue());
    // One step after continuing, the speed differs from the saved one only by that step's gravity,
    // 9.81 * 0.02 = 0.196.
    app.Step(0.02f);
    EXPECT_NEAR(body->Velocity().y, velocity.y - 9.81f * 0.02f, 1e-3f);

    pausable->Pause();
    // Resetting a paused body ends the pause but leaves the body kinematic.
    pausable->DoReset();
    EXPECT_TRUE(body->IsKinematic() && !pausable->IsPaused());
}

TEST_F(PhysicsComponentsTest, CombinedMeshesKeepTheirPlacesThroughASecondWake) {
    const auto root = app.Spawn(R"(
        position: [0, 0, 10]
        MeshCollider: {}
        children: [{name: Arm, scale: 2, children: [{name: Hand, position: [3, 0, 0], MeshCollider: {}}]}])");
    for (const auto& part : root->GetComponentsInChildren<Engine::MeshCollider>())
        part->sharedMesh = Engine::Mesh::Create(Engine::MeshData::Cube());
    root->AddComponent<CombineMeshCollider>();
    // The component is woken a second time, and the rays below must still find a single collider
    // at each place.
    root->SendMessage("Awake");
    // The root's cube has its front at 10 - 0.5 = 9.5. The hand sits at x = 3 * 2 = 6 and is twice
    // as large, so its front is at 10 - 1 = 9.
    for (const auto& [x, distance] : {std::pair(0.1f, 9.5f), std::pair(6.1f, 9.0f)}) {
        const auto hits = Engine::Physics::RaycastAll({{x, 0, 0}, Engine::Axis::Forward});
        ASSERT_EQ(hits.size(), 1u);
        // Index 0 is the root's own MeshCollider, and index 1 is the combined one that must answer
        // for both parts.
        EXPECT_EQ(hits[0].collider, root->GetComponents<Engine::Collider>().at(1));
        EXPECT_NEAR(hits[0].distance, distance, 1e-3f);
    }
}

TEST_F(PhysicsComponentsTest, TheGuardStopsAFastBodyAtAThinWallAndNowhereElse) {
    app.Spawn("{position: [0, 0, 20], BoxCollider: {size: [9, 9, 0.1]}}");
    const auto body = app.Spawn("{Rigidbody: {useGravity: false}, SphereCollider: {}, DontGoThroughThings: {}}")
                          ->GetComponent<Rigidbody>();
    body->SetVelocity({0, 0, 300});
    // Each step covers 300 * 0.02 = 6, so three steps end at 18, still untouched by the guard. A
    // fourth would jump to 24, past the wall.
    for (int step = 0; step < 3; ++step) app.Step(0.02f);
    EXPECT_NEAR(body->Position().z, 18, 0.01f);
    app.RunSeconds(0.5f);
    // The wall's front is at 20 - 0.05 = 19.95, and the sphere's radius of 0.5 puts its centre at
    // 19.45.
    EXPECT_NEAR(body->Position().z, 19.45f, 0.06f);
}

}  // namespace
}  // namespace Kavo::Physics
