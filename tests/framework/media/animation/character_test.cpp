/*
 * Spawns small scenes from YAML text and checks what their animation components do to transforms,
 * materials, animator parameters and children once simulated time has passed. The fixture gives
 * each test its own application; within a test, later checks build on the state that earlier steps
 * left behind. Joints are read back as world positions through a child path, so one figure can be
 * checked at several depths.
 */
#include "engine/animation/animator.hpp"
#include "framework/foundation/module.hpp"
#include "framework/media/animation/animation_helpers.hpp"
#include "framework/media/animation/inverse_kinematic_limb.hpp"
#include "framework/media/animation/ragdoll_character.hpp"
#include "framework/media/module.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_application.hpp"

namespace {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;
using Kavo::Animation::RagdollCharacter;

struct CharacterTest : testing::Test {
    static Vector3 PlaceOf(Handle<SceneObject> root, std::string_view path) {
        return root->FindChild(path)->GetTransform().Position();
    }

    Testing::TestApplication app{{Kavo::RegisterFoundation, Kavo::RegisterMedia}};
};

TEST_F(CharacterTest, ARagdollFallsStaysJointedPausesAndIsAnimatedAgain) {
    // The box is 1 high and centred at y = -0.5, so its top lies at 0 and a sphere of radius 0.3
    // comes to rest with its centre at 0.3.
    app.Spawn("{position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}");
    const auto figure = app.Spawn(R"(
        RagdollCharacter: {}
        children:
          - name: Hips
            position: [0, 3, 0]
            rotation: [0, 0, 20]
            Rigidbody: {mass: 7}
            SphereCollider: {radius: 0.3}
            children:
              - {name: Chest, position: [0, 1, 0], Rigidbody: {}, SphereCollider: {radius: 0.3},
                 CharacterJoint: {connectedBody: Hips}})");
    const auto ragdoll = figure->GetComponent<RagdollCharacter>();
    int landings = 0;
    ragdoll->CollisionEnter.Add(&app, [&] { ++landings; });
    app.RunSeconds(0.5f);
    // Until SetRagdoll(true) no bodies are listed and gravity must not move them, so the hips keep
    // their spawn height.
    EXPECT_TRUE(ragdoll->Rigidbodies().empty());
    EXPECT_TRUE(Near(PlaceOf(figure, "Hips"), {0, 3, 0}));

    figure->FindChild("Hips")->GetTransform().SetPosition({2, 3, 0});
    // The repeated call must do no harm: the body keeps its mass of 7, and the fall starts from
    // the moved x = 2, not from the spawn pose.
    for (int time = 0; time < 2; ++time) ragdoll->SetRagdoll(true);
    EXPECT_EQ(ragdoll->Rigidbodies().at(0)->Mass(), 7);
    app.RunSeconds(0.3f);
    EXPECT_NEAR(PlaceOf(figure, "Hips").x, 2, 0.05f);

    ragdoll->Pause();
    const Vector3 frozen = PlaceOf(figure, "Hips");
    app.RunSeconds(0.5f);
    EXPECT_TRUE(Near(PlaceOf(figure, "Hips"), frozen));

    ragdoll->Continue();
    app.RunSeconds(3);
    EXPECT_NEAR(PlaceOf(figure, "Hips").y, 0.3f, 0.1f);
    EXPECT_NEAR(Engine::Distance(PlaceOf(figure, "Hips"), PlaceOf(figure, "Hips/Chest")), 1, 0.05f);
    EXPECT_GT(landings, 0);

    // One body is gone before the ragdoll is switched off, so switching off has to cope with the
    // destroyed part and still make the remaining collider a trigger.
    Engine::DestroyImmediate(figure->FindChild("Hips/Chest"));
    ragdoll->SetRagdoll(false);
    EXPECT_TRUE(ragdoll->Rigidbodies().empty() && figure->GetComponentInChildren<Engine::Collider>()->isTrigger);
}

TEST_F(CharacterTest, ARagdollsLimitsCountFromThePoseThatItWokeIn) {
    const auto figure = app.Spawn(R"(
        RagdollCharacter: {}
        children:
          - {name: Arm, Rigidbody: {}, SphereCollider: {center: [1, 0, 0]},
             CharacterJoint: {swing1Limit: {limit: 30}, swing2Limit: {limit: 30}}})");
    Engine::Transform& arm = figure->FindChild("Arm")->GetTransform();
    // Turning the arm after the spawn separates the two possible reference poses. Counted from the
    // spawn pose, the limit stops the arm at 0 - 30, read as 330; counted from the turned pose it
    // would stop at 25 - 30, read as 355.
    arm.SetEulerAngles({0, 0, 25});
    figure->GetComponent<RagdollCharacter>()->SetRagdoll(true);
    app.RunSeconds(3);
    EXPECT_NEAR(arm.EulerAngles().z, 330, 2);
}

TEST_F(CharacterTest, ALimbReachesWhatItCanAndSurvivesTheRest) {
    const auto figure = app.Spawn(R"(
        InverseKinematicLimb: {target: Cup, upperArm: Arm, forearm: Arm/Forearm, wrist: Arm/Forearm/Wrist, elbowWeight: Hint}
        children:
          - {name: Cup}
          - {name: Hint, position: [0, -5, 0]}
          - name: Arm
            children: [{name: Forearm, position: [-1, 0, 0], children: [{name: Wrist, position: [-1, 0, 0]}]}])");
    // Both bones are 1 long, so a cup 9 away gets the wrist only to 2. A cup on the shoulder
    // itself must fold the limb instead of producing an invalid rotation. Each case starts from
    // the pose the previous one left.
    const std::pair<Vector3, Vector3> cases[] = {
        {{1, 0.5f, 1}, {1, 0.5f, 1}}, {{0, 0, 9}, {0, 0, 2}}, {{0, 0, 0}, {0, 0, 0}}, {{-1, 0, 0}, {-1, 0, 0}}};
    for (const auto& [cup, wrist] : cases) {
        figure->FindChild("Cup")->GetTransform().SetPosition(cup);
        app.RunFrames();
        EXPECT_TRUE(Near(PlaceOf(figure, "Arm/Forearm/Wrist"), wrist, 0.01f));
    }
    // For the last cup the shoulder, elbow and wrist form a triangle with sides of 1, so the elbow
    // lies about 0.87 off the line; the hint at y = -5 decides that it bends downwards.
    EXPECT_LT(PlaceOf(figure, "Arm/Forearm").y, 0);
}

TEST_F(CharacterTest, ASheetRunsThroughItsCellsAndEndsAsItsWrapModeSays) {
    // Four columns and two rows make eight cells, with y falling from 1 to 0.5 on the second row.
    // Nine steps leave Loop at index 9 mod 8 = 1, ClampForever on the last cell and Once back on
    // the first. A width of 0 gives what a single column would.
    const std::pair<std::string_view, Engine::Vector2> cases[] = {
        {"width: 4, wrapeMode: Loop", {0.25f, 1}},
        {"width: 4, wrapeMode: ClampForever", {0.75f, 0.5f}},
        {"width: 4, wrapeMode: Once", {0, 1}},
        {"width: 0", {0, 0.5f}},
    };
    for (const auto& [settings, offset] : cases) {
        const auto sheet = app.Spawn(fmt::format(
            "{{MeshRenderer: {{material: {{color: '#fff'}}}}, AnimatedTextureSheet: {{fps: 100, height: 2, {}}}}}",
            settings));
        app.RunFrames(9);
        EXPECT_TRUE(
            Near(sheet->GetComponent<Engine::Renderer>()->SharedMaterial()->GetTextureOffset("_MainTex"), offset));
    }
}

TEST_F(CharacterTest, BehavioursOfASubMachineActOnceAndThoseOfAStateForItsLength) {
    app.AddFile("spark.yaml", "name: Spark");
    const auto figure = app.Spawn(R"(
        Animator:
          controller:
            parameters: {Mood: int, Never: trigger, Sneeze: trigger}
            ikPass: true
            machines:
              Play:
                - SetAnimatorParameter:
                    onEnterParameters: [{name: Mood, type: Int, intValue: 1}]
                    onExitParameters: [{name: Mood, type: Int, intValue: 2}]
                - RandomTriggerBehaviour:
                    possibleTriggers: [{name: Never}, {name: Sneeze, probabilityCoefficient: 3}]
            states:
              - Rest
              - {name: Run, machine: Play, behaviours: [Instantiate: {sceneObject: spark.yaml, useLimb: true}]}
              - {name: Roll, machine: Play})");
    const auto animator = figure->GetComponent<Engine::Animator>();
    const auto play = [&](const char* state) {
        animator->Play(state);
        app.RunFrames();
        return std::tuple(animator->GetInteger("Mood"), animator->GetBool("Sneeze"), figure->Children().size());
    };

    EXPECT_EQ(play("Run"), std::tuple(1, true, 1u));
    EXPECT_FALSE(animator->GetBool("Never"));
    // The trigger stays set until it is cleared here; otherwise the next check could not tell a
    // second firing from the first.
    animator->ResetTrigger("Sneeze");
    // Run and Roll share the machine Play, so this change does not leave it: Mood stays 1 and no
    // trigger fires again, while the object instantiated for Run goes away with that state.
    EXPECT_EQ(play("Roll"), std::tuple(1, false, 0u));
    EXPECT_EQ(play("Rest"), std::tuple(2, false, 0u));
}

}  // namespace
