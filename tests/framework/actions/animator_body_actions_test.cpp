/*
 * Checks actions that pose, measure and move an animated humanoid, using a small figure whose limb
 * lengths make the results easy to work out by hand. Act starts a machine aimed at the figure and
 * links it to a relay component, which passes the animator's inverse-kinematics message on to the
 * machine. Tests then run frames and compare bone positions, the object's position or the
 * machine's parameters with the expected numbers.
 */
#include "engine/animation/animated_body.hpp"
#include "engine/animation/animator.hpp"
#include "tests/framework/actions/action_fixture.hpp"

namespace {

using namespace Engine;

// One metre tall at the hips. Walking takes it two metres forward in a second; waving lifts its left arm.
constexpr const char* Figure = R"(
name: Figure
Animator:
  avatar:
    motionBone: Root
    bones: {Hips: Hips, Head: Head, LeftUpperArm: Arm, LeftLowerArm: Forearm, LeftHand: Hand, LeftFoot: Foot}
  controller:
    ikPass: true
    states:
      - Stand
      - {name: Walk, clip: {loop: true, tracks: {Root.position: {0: 0, 1: [0, 0, 2]}}}}
      - {name: Turn, clip: {tracks: {Root.rotation: {0: 0, 1: [0, 90, 0]}}}}
      - {name: Hop, clip: {tracks: {Root.position: {0: 0, 1: [0, 1, 0]}, Root/Hips/Arm.rotation: {0: 0, 1: [0, 0, -90]}}}}
children:
  - name: Root
    children:
      - name: Hips
        position: [0, 1, 0]
        children:
          - {name: Head, position: [0, 1, 0], rotation: [0, 90, 0]}
          - {name: Foot, position: [0, -0.9, 0]}
          - name: Arm
            children: [{name: Forearm, position: [-1, 0, 0], children: [{name: Hand, position: [-1, 0, 0]}]}]
)";

// Hands the inverse-kinematics pass to a machine, as the scene-object runtime does.
struct IKRelay : Component {
    static void Describe(Type<IKRelay>& type) {
        type.Base<Component>().Message("OnAnimatorIK", &IKRelay::OnAnimatorIK);
    }

    void OnAnimatorIK(int layer) { runtime->OnAnimatorIK(layer); }

    Handle<Testing::TestMachine::Runtime> runtime;
};

struct AnimatorBodyActions : Testing::ActionFixture {
    Testing::TestMachine Act(std::string_view actions, Handle<Object> other = {}) {
        const Testing::TestMachine machine = Run(actions, figure, other);
        // The figure keeps a single relay, so a later Act takes the inverse-kinematics pass over
        // from the machine before it. The link is made after the start, so entry actions run
        // without it and the pass first arrives with the next frames.
        figure->GetOrAddComponent<IKRelay>()->runtime = machine.runtime;
        return machine;
    }

    Transform& Bone(HumanBone bone) const { return *animator->Body().skeleton.Bone(bone); }
    Vector3 Position() const { return figure->GetTransform().Position(); }

    // Declared before animator, whose initialiser uses it.
    Handle<SceneObject> figure = app.Spawn(Figure);
    Handle<Animator> animator = figure->GetComponent<Animator>();
};

TEST_F(AnimatorBodyActions, AHandReachesItsGoalWithTheElbowAtTheHintAndLetsGoAfterwards) {
    const Handle<SceneObject> cup = app.Spawn("position: [-1, 1, 1]");
    // The target object wins over the literal position: the hand goes to the cup, not to x = -9.
    const auto machine = Act(R"(
        SetIKPosition: {@, goal: LeftHand, target: $Other, position: [-9, 1, 0]},
        SetIKPositionWeight: {@, goal: LeftHand, weight: 1},
        SetIKHintPosition: {@, hint: LeftElbow, position: [-0.5, -5, 0.5]},
        SetIKHintPositionWeight: {@, hint: LeftElbow, weight: 1})",
                             cup);
    app.RunFrames(3);
    EXPECT_TRUE(Near(Bone(HumanBone::LeftHand).Position(), {-1, 1, 1}));
    // Shoulder (0, 1, 0) and goal are sqrt(2) apart and both arm parts are 1 long, so the elbow
    // sits sqrt(1 - 0.5) from the midpoint (-0.5, 1, 0.5), on the side of the hint, which is
    // below.
    EXPECT_TRUE(Near(Bone(HumanBone::LeftLowerArm).Position(), {-0.5f, 1 - std::sqrt(0.5f), 0.5f}, 0.01f));

    // Out of reach: the arm stretches its full 2 metres straight up from the shoulder at height 1,
    // which gives 3.
    cup->GetTransform().SetPosition({0, 9, 0});
    app.RunFrames();
    EXPECT_TRUE(Near(Bone(HumanBone::LeftHand).Position(), {0, 3, 0}));

    // With the state left nothing sets the goal any more, and the hand returns to its unposed
    // place, 2 metres to the side.
    machine.runtime->SetState(nullptr);
    app.RunFrames();
    EXPECT_TRUE(Near(Bone(HumanBone::LeftHand).Position(), {-2, 1, 0}));
}

TEST_F(AnimatorBodyActions, TheHeadLooksAsFarAsItsClampAllows) {
    // The goal lies 90 degrees to the side. A clamp of 0 permits the whole turn, while 0.75 leaves
    // a quarter of 180 degrees, which is 45. The head's own 90 degrees of yaw are added to both.
    for (const auto& [clamp, degrees] : {std::pair{0.0f, 90.0f}, {0.75f, 45.0f}}) {
        Act(
            fmt::format("SetLookAtPosition: {{@, position: [5, 2, 0]}}, "
                        "SetLookAtWeight: {{@, weight: 1, headWeight: 1, clampWeight: {}}}",
                        clamp));
        app.RunFrames(2);
        EXPECT_TRUE(Near(Bone(HumanBone::Head).Rotation(), FromEuler(0, 90 + degrees, 0)));
    }
}

TEST_F(AnimatorBodyActions, RootMotionIsMeasuredAlwaysAndMovesTheObjectWhenApplied) {
    const auto machine = Act("Animator.GetVelocity: {@, velocity: $Vector, everyFrame: true}");
    figure->GetTransform().SetEulerAngles({0, 90, 0});
    animator->Play("Walk");
    app.RunFrames(30);
    // The walk goes 2 metres a second along local z, which the 90 degree yaw turns into world x.
    // Root motion is not applied yet, so the hips must stay put.
    EXPECT_TRUE(Near(machine->GetVector3("Vector"), {2, 0, 0}));
    EXPECT_TRUE(Near(Bone(HumanBone::Hips).Position(), {0, 1, 0}));

    Act("SetApplyRootMotion: {@, applyRootMotion: true}");
    // Two seconds at 2 metres each give 4, across the loop point of the one-second clip.
    app.RunFrames(120);
    EXPECT_TRUE(Near(Position(), {4, 0, 0}));

    animator->Play("Turn");
    app.RunFrames(90);
    // The vector receives Euler angles: the 90 degrees set above plus the 90 of the finished turn.
    EXPECT_TRUE(Near(Act("GetRootRotation: {@, rootPosition: $Vector}")->GetVector3("Vector"), {0, 180, 0}, 0.1f));
}

TEST_F(AnimatorBodyActions, AMatchedHandLandsOnItsTarget) {
    animator->applyRootMotion = true;
    animator->Play("Hop");
    const auto watcher = Act(R"(
        Animator.SetTarget: {@, avatarTarget: LeftHand, targetNormalizedTime: 1},
        Animator.GetTargetPosition: {@, targetPosition: $Vector, everyFrame: true},
        GetGravityWeight: {@, feetPivotActive: $Number, everyFrame: true})");
    app.RunFrames(3);
    // At the end of the clip the root has risen 1 and the arm points up from the hips: 1 + 1 + 2 =
    // 4. The prediction is there after three frames, long before the pose is reached.
    EXPECT_TRUE(Near(watcher->GetVector3("Vector"), {0, 4, 0}, 0.01f));
    EXPECT_EQ(watcher->GetFloat("Number"), 0);

    Act(R"(MatchTarget: {@, bodyPart: LeftHand, matchPosition: [3, 6, 8], positionWeight: [1, 1, 0.5],
                         startNormalizedTime: 0.5, targetNormalizedTime: 1})");
    // Still before the half-way start of the matching window, so the match is pending and has not
    // moved the object.
    app.RunFrames(20);
    EXPECT_TRUE(animator->IsMatchingTarget());
    EXPECT_NEAR(Position().x, 0, 1e-4f);
    app.RunFrames(60);
    // The unmatched hand would end at (0, 4, 0). Weight 1 takes x and y all the way to 3 and 6,
    // and weight 0.5 takes z half-way to 8.
    EXPECT_TRUE(Near(Bone(HumanBone::LeftHand).Position(), {3, 6, 4}, 0.01f));
    EXPECT_FALSE(animator->IsMatchingTarget());
}

TEST_F(AnimatorBodyActions, BonesAreMeasuredFoundAndOverriddenForOnePose) {
    const auto machine = Act(R"(
        GetLeftFeetBottomHeight: {@, bottomHeight: $Number}, GetBoneTransform: {@, boneId: Head, boneTransform: $Found},
        SetBodyPosition: {@, bodyPosition: [0, 0.5, 0]})");
    // The foot hangs 0.9 below hips that are 1 metre up.
    EXPECT_NEAR(machine->GetFloat("Number"), 0.1f, 1e-5f);
    EXPECT_EQ(machine->GetObject("Found")->Name(), "Head");
    app.RunFrames();
    // Hips lowered to 0.5 put the head at 1.5. The action ran once, so the following frame is back
    // at 2.
    EXPECT_TRUE(Near(Bone(HumanBone::Head).Position(), {0, 1.5f, 0}));
    app.RunFrames();
    EXPECT_TRUE(Near(Bone(HumanBone::Head).Position(), {0, 2, 0}));

    EXPECT_TRUE(animator->IsHuman());
    // The figure is a scene object and no avatar; after this assignment the animator no longer
    // counts as human.
    Act("SetAvatar: {@, avatar: $Other}", figure);
    EXPECT_FALSE(animator->IsHuman());
}

}  // namespace
