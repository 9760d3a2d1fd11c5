/*
 * Runs navigation actions and conditions on a yard with one agent that starts at z = -5 facing
 * along z. Run expands the short action names, Holds evaluates a single condition in a fresh
 * machine, and both go through Started, which binds the objects before starting. The tests work
 * out the expected paths, speeds and destinations from that starting place.
 */
#include "engine/animation/animator.hpp"
#include "framework/actions/module.hpp"
#include "framework/media/module.hpp"
#include "framework/statemachine/module.hpp"
#include "tests/support/navigation_yard.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using namespace Engine;
using namespace Testing;

struct NavigationActionsTest : testing::Test {
    // Starts the actions. "@Name: {" stands for the agent action of that name, aimed at the agent.
    TestMachine Run(std::string actions, Handle<Object> other = {}) {
        // Turns "@Stop: {}" into "NavMeshAgent.Stop: {sceneObject: $Target, }". The insertion
        // comes first because it lies behind the "@" and leaves its index valid. Every "@" needs a
        // "{" after it: otherwise find returns npos, and adding 1 wraps round to the start of the
        // text.
        for (size_t at; (at = actions.find('@')) != std::string::npos;) {
            actions.insert(actions.find('{', at) + 1, "sceneObject: $Target, ");
            actions.replace(at, 1, "NavMeshAgent.");
        }
        return Started(TestMachine::WithActions(app, Parameters, actions), other);
    }

    bool Holds(std::string_view name, std::string_view settings = "") {
        const std::string text = fmt::format("NavMeshAgent.{}: {{agent: $Target, {}}}", name, settings);
        const TestMachine machine = Started(TestMachine::WithConditions(app, Parameters, text));
        return machine.Holds();
    }

    TestMachine Started(TestMachine machine, Handle<Object> other = {}) {
        machine->SetObject("Target", target);
        machine->SetObject("Other", other);
        machine.Start();
        return machine;
    }

    static constexpr auto Parameters =
        "Target: object, Other: object, A: float, B: float, V: vector3, Record: instance";

    TestApplication app{{Kavo::RegisterMedia, Kavo::RegisterStateMachine, Kavo::RegisterActions}};
    Handle<SceneObject> yard = SpawnYard(app);
    Handle<NavMeshAgent> agent = SpawnAgent(app, {0, 0, -5});
    // Bound to $Target by Started. A test may replace it to aim later machines at another object.
    Handle<SceneObject> target = agent->GetSceneObject();
};

TEST_F(NavigationActionsTest, AMachineSendsTheAgentRoundAWallAndSeesItArrive) {
    SpawnWall(app);
    // The target object takes precedence over the literal destination, as the result (0, 0, 5)
    // shows.
    const auto machine = Run(R"(@SetSpeed: {speed: 6}, @SetStoppingDistance: {distance: 1},
        @SetDestination: {destination: [9, 0, -9], target: $Other}, @GetDestination: {result: $V},
        @GetRemainingDistance: {result: $A, everyFrame: true})",
                             app.Spawn("{position: [0, 0, 5]}"));
    EXPECT_TRUE(Near(machine->GetVector3("V"), {0, 0, 5}, 0.06f));
    // The straight line would be 10 metres, so more than 13 proves that the path goes round the
    // wall.
    EXPECT_GT(machine->GetFloat("A"), 13);
    // Without settings HasReachedTarget holds while the target is not yet reached; "equals: true"
    // asks the opposite.
    EXPECT_TRUE(Holds("HasPath") && Holds("PathStatus") && Holds("HasReachedTarget"));

    Run("@Stop: {}");
    app.RunSeconds(1);
    EXPECT_TRUE(Holds("IsStopped"));
    // Unchanged after a second, so the agent stood still but kept its path.
    EXPECT_GT(machine->GetFloat("A"), 13);
    Run("@Resume: {}");
    app.RunSeconds(6);
    EXPECT_TRUE(Holds("HasReachedTarget", "equals: true"));
    // The agent halts at the stopping distance of 1, not at the target itself.
    EXPECT_NEAR(machine->GetFloat("A"), 1, 0.2f);

    Run("@Warp: {position: [40, 0, 0]}, @SetDestination: {}");
    EXPECT_TRUE(Holds("IsOnNavMesh", "isOnNavMesh: false") && Holds("IsPathPending", "pathPending: false"));
    // Off the mesh neither form holds: the question has no answer there, which differs from not
    // having arrived.
    EXPECT_FALSE(Holds("HasReachedTarget") || Holds("HasReachedTarget", "equals: true"));
}

TEST_F(NavigationActionsTest, SamplesAlwaysWriteAndTracesOnlyWhenTheyHit) {
    const auto sample = Run(
        "NavMesh.SamplePosition: {sourcePosition: [1, 9, 1], maxDistance: $A, result: $Record, sampledPosition: $V}");
    // A starts at 0, too short for a point 9 metres up. A record is written all the same, with its
    // hit flag false.
    EXPECT_FALSE(sample->GetInstance("Record").As<NavMeshHit>()->hit);
    sample->SetFloat("A", 10);
    sample.Reenter();
    EXPECT_TRUE(Near(sample->GetVector3("V"), {1, 0, 1}, 0.06f));

    // A trace that meets nothing leaves the record null; one aimed far beyond the yard meets its
    // edge.
    EXPECT_FALSE(Run("@Raycast: {result: $Record}")->GetInstance("Record"));
    EXPECT_TRUE(Run("@Raycast: {result: $Record, targetPosition: [0, 0, 30]}")->GetInstance("Record"));

    const auto planner =
        Run(R"(@CalculatePath: {target: [3, 0, 3], path: $Record}, @SetPath: {path: {corners: [[4, 0, -5]]}},
        @SetPath: {}, @SamplePathPosition: {maxDistance: 1, sampledPosition: $V})");
    // Corner 0 is the start, so on open ground corner 1 is already the end.
    EXPECT_TRUE(Near(planner->GetInstance("Record").As<NavMeshPath>()->corners.at(1), {3, 0, 3}, 0.06f));
    // One metre along the path towards (4, 0, -5). The empty SetPath in between did not replace
    // that path.
    EXPECT_TRUE(Near(planner->GetVector3("V"), {1, 0, -5}, 0.06f));
}

TEST_F(NavigationActionsTest, TheAgentsMotionIsMeasuredAndFedToItsAnimator) {
    const auto animator = target->AddComponent<Animator>();
    animator->SetController(app.Load<AnimatorController>(
        "{type: AnimatorController, parameters: {Forward: float, Angle: float}, states: [{name: Idle}]}"));
    const auto measure = "@GetProjectedVelocity: {magnitude: $A}, @GetAngularVelocity: {responseTime: 2, result: $B}";
    EXPECT_EQ(Run(measure)->GetFloat("B"), 0);

    agent->SetDestination({-4, 0, -9});
    const auto measured = Run(measure);
    // From (0, 0, -5) the goal lies at equal parts left and behind, 135 degrees to the left. The
    // 3.5 metres a second projected on the facing direction give 3.5 / sqrt(2), about 2.47,
    // reported as a positive magnitude. No frame runs before measuring, so the agent has not
    // turned yet.
    const float forward = 3.5f / std::sqrt(2.0f), turn = -135 * Math::DegToRad;
    EXPECT_NEAR(measured->GetFloat("A"), forward, 0.01f);
    // The turn divided by the response time of 2.
    EXPECT_NEAR(measured->GetFloat("B"), turn / 2, 0.01f);

    Run("@UpdateAnimator: {forwardDampTime: 0, angleDampTime: 0}, @StopAnimator: {forwardDampTime: 1, angleDampTime: "
        "2}");
    // The update without damping stores the full values, and the stop then lets them decay towards
    // 0 by exp(-1 / damp time): exp(-1) for 1 and exp(-0.5) for 2. The angle uses the default
    // response time of 0.6.
    EXPECT_NEAR(animator->GetFloat("Forward"), forward * std::exp(-1.0f), 0.01f);
    EXPECT_NEAR(animator->GetFloat("Angle"), turn / 0.6f * std::exp(-0.5f), 0.01f);
}

TEST_F(NavigationActionsTest, WanderKeepsEachDestinationUntilItIsNearlyThere) {
    // The action must get the agent going even when it starts out disabled.
    agent->SetEnabled(false);
    Run("@Wander: {speed: 5, wanderDistance: 4, turnRate: 0}");
    // With no turning the destination lies 4 metres straight ahead: -5 + 4 = -1.
    EXPECT_TRUE(Near(agent->Destination(), {0, 0, -1}, 0.06f));
    app.RunSeconds(0.5f);
    EXPECT_TRUE(Near(agent->Destination(), {0, 0, -1}, 0.06f));
    app.RunSeconds(1);
    // A new destination is chosen about half a metre before the old one, near z = -1.5, and 4
    // metres on from there is 2.5.
    EXPECT_NEAR(agent->Destination().z, 2.5f, 0.15f);
}

TEST_F(NavigationActionsTest, WanderRoundAStartGoesAtLeastItsWholeDistance) {
    const auto machine = Run("@Wander: {startPosition: $V, wanderDistance: $A}");
    // The start, V, is the origin, 5 metres ahead of the agent. A distance of 3 is shorter than
    // that, so the destination lies near the start at 0; 12 is longer and leads to -5 + 12 = 7.
    for (const auto& [distance, z] : {std::pair(3.0f, 0.0f), std::pair(12.0f, 7.0f)}) {
        machine->SetFloat("A", distance);
        machine.Reenter();
        EXPECT_NEAR(agent->Destination().z, z, 1);
    }
}

TEST_F(NavigationActionsTest, FlatCollidersAreSeenToTouch) {
    const auto floor = app.Spawn("{layer: Water, BoxCollider2D: {}}");
    // Replaces the agent as $Target, and so has to come before Started.
    target = app.Spawn("{position: [0, 1.5, 0], CircleCollider2D: {}, Rigidbody2D: {}}");
    const auto both =
        "NavMeshAgent.IsTouching: {colliderA: $Target, colliderB: $Other}, "
        "NavMeshAgent.IsTouchingLayers: {colliderA: $Target, layerMask: [Water]}";
    const auto machine = Started(TestMachine::WithConditions(app, Parameters, both), floor);
    app.RunSeconds(0.1f);
    // The circle is still falling after 0.1 seconds; a second later it has landed on the floor and
    // the machine moves on.
    EXPECT_EQ(machine.State(), "Waiting");
    app.RunSeconds(1);
    EXPECT_EQ(machine.State(), "Done");
}

}  // namespace
