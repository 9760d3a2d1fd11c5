/*
 * Walks agents over meshes built from spawned blocks and compares their paths, motion and state
 * with distances worked out by hand. The fixture owns the application; tests spawn ground and
 * agents into it, set destinations and then advance time with RunFrames, RunSeconds or Walk. Many
 * checks run no frame after a change to the scene, so the queries themselves must notice that the
 * mesh is out of date.
 */
#include "tests/support/navigation_yard.hpp"
#include "tests/support/near.hpp"

namespace Engine {
namespace {

using namespace Testing;
using enum NavMeshPathStatus;

// The mesh is made of voxels: heights are good to a few centimetres, and edges to a cell or two.
constexpr float OnGround = 0.06f;
constexpr float AtEdge = 0.35f;

struct NavigationTest : testing::Test {
    // Runs until it has no path left, for 20 seconds at most, and gives the points that it passed.
    std::vector<Vector3> Walk(Handle<NavMeshAgent> agent) {
        // At least one frame is run, so the trail is never empty and back() may be called on it.
        // The points are those of the transform, which include the agent's baseOffset.
        std::vector<Vector3> trail;
        const double end = Time::Precise() + 20;
        do {
            app.RunFrames();
            trail.push_back(agent->GetTransform().Position());
        } while (agent->HasPath() && Time::Precise() < end);
        return trail;
    }

    // Two islands, four metres apart, with a link from the one at -z to the other.
    Handle<OffMeshLink> SpawnIslands(const std::string& settings = "") {
        // The tops lie at y = 0 and the islands end at z = -2 and z = 2.
        SpawnBlock(app, {0, -0.5f, -6}, {8, 1, 8});
        SpawnBlock(app, {0, -0.5f, 6}, {8, 1, 8});
        // The end is a child, so its position is relative: [0, 0, 6] from z = -3 puts it at z = 3.
        const std::string ends = "position: [2, 0, -3], children: [{name: End, position: [0, 0, 6]}]";
        return app.Spawn("{" + ends + ", OffMeshLink: {end: End, " + settings + "}}")->GetComponent<OffMeshLink>();
    }

    TestApplication app;
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallWithinItsLimitsAndArrives) {
    SpawnYard(app);
    SpawnWall(app);
    const auto agent = SpawnAgent(app, {0, 0, -5}, "baseOffset: 0.25");
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    // The path bends at about x = 4.5, z = -1 and z = 1: two slanted legs of 6.02 and 2 along the
    // wall make 14.04.
    EXPECT_NEAR(agent->RemainingDistance(), 2 * std::hypot(4.5f, 4.0f) + 2, 0.7f);
    EXPECT_EQ(agent->PathStatus(), Complete);

    app.RunSeconds(0.25f);
    // After a quarter of a second, an acceleration of 8 gives a speed of 2, and 120 degrees per
    // second give a turn of 30, short of the 48 that the first leg asks for.
    EXPECT_NEAR(Magnitude(agent->Velocity()), 2, 0.15f);
    EXPECT_NEAR(agent->GetTransform().EulerAngles().y, 30, 3);
    const std::vector<Vector3> trail = Walk(agent);
    for (std::size_t i = 1; i < trail.size(); ++i) {
        // A frame covers no more than the top speed of 3.5 allows, with a little slack for
        // rounding and height.
        EXPECT_LE(Distance(trail[i - 1], trail[i]), 3.5f * Time::DeltaTime() + 0.011f);
        EXPECT_TRUE(std::abs(trail[i].z) > 0.5f || trail[i].x > 4.3f);
    }
    EXPECT_LT(trail.size() * Time::DeltaTime(), 6);
    // The baseOffset lifts the transform above the ground.
    EXPECT_TRUE(Near(trail.back(), {0, 0.25f, 5}, OnGround));
    EXPECT_EQ(std::pair(agent->RemainingDistance(), agent->Velocity()), std::pair(0.0f, Vector3()));
}

TEST_F(NavigationTest, ItHaltsAtItsStoppingDistanceAndOvershootsWithoutBrakes) {
    SpawnYard(app);
    const auto shy = SpawnAgent(app, {-7, 0, -5}, "stoppingDistance: 2");
    const auto wild = SpawnAgent(app, {7, 0, -5}, "autoBraking: false");
    const auto ghost = SpawnAgent(app, {0, 0, -5}, "updatePosition: false, updateRotation: false");
    for (const auto& agent : {shy, wild, ghost}) agent->SetDestination(agent->Position() + Vector3(0, 0, 10));
    app.RunSeconds(5);
    EXPECT_TRUE(Near(shy->Position(), {-7, 0, 3}, 0.1f));
    EXPECT_LE(shy->RemainingDistance(), 2);
    // Without braking it reaches the goal at 3.5 and slows down only afterwards, at 8 per second
    // squared: v^2 / 2a is 0.77 too far.
    EXPECT_TRUE(Near(wild->Position(), {7, 0, 5 + 3.5f * 3.5f / 16}, 0.1f));
    // With updatePosition off, the agent's own position travels on while the transform stays where
    // it was spawned.
    EXPECT_TRUE(Near(ghost->Position(), {0, 0, 5}, OnGround));
    EXPECT_EQ(ghost->GetTransform().Position(), Vector3(0, 0, -5));
}

TEST_F(NavigationTest, ItClimbsGentleSlopesOnlyAndKeepsOffWhatIsNotWalkable) {
    SpawnYard(app);
    const auto ramp = SpawnBlock(app, {5, 0, 0}, {4, 0.2f, 12});
    // A negative pitch raises the +z end. At z = 4 the surface is at 4 * tan 30 plus the slanted
    // half thickness, about 2.42.
    ramp->GetTransform().SetEulerAngles({-30, 0, 0});
    SpawnBlock(app, {-5, -0.05f, 0}, {4, 0.1f, 4}, "walkable: false");
    const auto agent = SpawnAgent(app, {5, 0, -5});
    agent->SetDestination({5, 2.4f, 4});
    EXPECT_TRUE(Near(Walk(agent).back(), {5, 2.45f, 4}, 0.2f));
    // The slab reaches 2 from its centre and the mesh keeps the agent's radius of 0.5 away from
    // it.
    EXPECT_NEAR(NavMesh::SamplePosition({-5, 0, 0}, 9)->distance, 2.5f, AtEdge);

    app.Spawn("{NavMeshSettings: {maxSlope: 20, agentRadius: 1}}");
    // The 30 degree ramp is now too steep, and the flat ground lies more than 1 below the point.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 2.4f, 4}, 1));
    EXPECT_NEAR(NavMesh::SamplePosition({-5, 0, 0}, 9)->distance, 3, 2 * AtEdge);
}

TEST_F(NavigationTest, QueriesFindPointsEdgesAndWalls) {
    // With no ground there is no mesh, and even an endless search must end with no result.
    EXPECT_FALSE(NavMesh::SamplePosition({}, Math::Infinity));
    SpawnYard(app);
    SpawnWall(app);
    EXPECT_TRUE(Near(NavMesh::SamplePosition({2, 3, -5}, 3.1f).value().position, {2, 0, -5}, OnGround));
    EXPECT_FALSE(NavMesh::SamplePosition({2, 3, -5}, 2.9f));
    EXPECT_NEAR(NavMesh::SamplePosition({500, 0, 3}, Math::Infinity)->position.x, 9.5f, AtEdge);

    const auto agent = SpawnAgent(app, {0, 0, -3});
    // The wall straight ahead is also the nearest edge, so both queries must agree. The normal
    // points away from the wall, towards the agent.
    for (const std::optional<NavMeshHit>& hit : {agent->Raycast({0, 0, 5}), agent->FindClosestEdge()}) {
        EXPECT_TRUE(Near(hit.value().position, {0, 0, -1}, AtEdge));
        EXPECT_TRUE(Near(hit->normal, Axis::Back, 0.1f));
        EXPECT_NEAR(hit->distance, 2, AtEdge);
    }
    EXPECT_FALSE(agent->Raycast({5, 0, -6}));
    agent->Move({1, 0, 3});
    // The full move would end at z = 0, inside the wall; it is stopped at the edge but keeps its
    // sideways part.
    EXPECT_TRUE(Near(agent->GetTransform().Position(), {1, 0, -1}, AtEdge));
}

TEST_F(NavigationTest, CostsAndMasksChooseTheWay) {
    SpawnYard(app);
    SpawnBlock(app, {0, -0.05f, 0}, {8, 0.1f, 6}, "area: 3");
    const auto agent = SpawnAgent(app, {0, 0, -6});
    // A straight path has two corners, its start and its end; more of them mean a detour.
    // CalculatePath leaves the agent's current path alone.
    const auto goesRound = [&] { return agent->CalculatePath({0, 0, 6}).corners.size() > 2; };
    agent->SetDestination({0, 0, 6});
    // The first mask allows area 0 alone, so the search ends at the slab, 3 ahead, and reports the
    // bit of area 3, which is 8. The second allows all areas and ends after 1 metre without a hit.
    const NavMeshHit shore = agent->SamplePathPosition(1, Math::Infinity), ahead = agent->SamplePathPosition(-1, 1);
    EXPECT_NEAR(shore.distance, 3, AtEdge);
    EXPECT_TRUE(Near(ahead.position, {0, 0, -5}, OnGround));
    EXPECT_EQ(std::tuple(shore.hit, shore.mask, ahead.hit, ahead.mask), std::tuple(true, 8, false, 1));

    // Six metres at a cost of 20 are dearer than the way round, about 5 + 6 + 5 = 16 metres.
    NavMesh::SetAreaCost(3, 20);
    EXPECT_TRUE(goesRound());
    EXPECT_TRUE(agent->IsPathStale());
    app.RunFrames();
    EXPECT_FALSE(agent->IsPathStale());
    const NavMeshPath detour = agent->Path();
    EXPECT_GT(agent->RemainingDistance(), 14);

    // The agent's own cost takes precedence over the global 20, so the straight way wins again.
    agent->SetAreaCost(3, 1);
    EXPECT_FALSE(goesRound());
    // A path that was set is followed as it is, even though a cheaper one exists.
    agent->SetPath(detour);
    EXPECT_GT(agent->RemainingDistance(), 14);
    // Leaving out bit 3 forbids the slab outright, whatever it costs.
    agent->SetAreaMask(~8);
    EXPECT_TRUE(goesRound());
    agent->SetAreaMask(0);
    EXPECT_FALSE(agent->SetDestination({0, 0, 6}));
    EXPECT_EQ(agent->PathStatus(), Invalid);
}

TEST_F(NavigationTest, ALinkIsCrossedOnlyItsOwnWayAndWhileItIsActivated) {
    const auto link = SpawnIslands("biDirectional: false, activated: false");
    const auto agent = SpawnAgent(app, {0, 0, -8});
    agent->SetDestination({0, 0, 8});
    app.RunSeconds(4);
    // A closed link leaves the far island out of reach, so the path leads to the nearest edge: -2
    // less the radius of 0.5.
    EXPECT_EQ(agent->PathStatus(), Partial);
    EXPECT_NEAR(agent->Position().z, -2.5f, AtEdge);

    link->SetActivated(true);
    const std::vector<Vector3> trail = Walk(agent);
    // The point lies over the middle of the gap, where the agent can only be while it crosses the
    // link.
    EXPECT_TRUE(std::ranges::any_of(trail, [](Vector3 point) { return Distance(point, {2, 0, 0}) < 0.4f; }));
    EXPECT_TRUE(Near(trail.back(), {0, 0, 8}, OnGround));
    EXPECT_EQ(agent->CalculatePath({0, 0, -8}).status, Partial);

    // The end now hangs over the gap, with no ground beneath it, so the restarted link joins
    // nothing and the agent stops at the edge.
    link->end->SetPosition({2, 0, 0});
    link->SetEnabled(false);
    link->SetEnabled(true);
    agent->Warp({0, 0, -8});
    agent->SetDestination({2, 0, 4});
    app.RunSeconds(4);
    EXPECT_TRUE(Near(agent->Position(), {2, 0, -2.5f}, AtEdge));
}

TEST_F(NavigationTest, WithoutItsAutomaticsItWaitsOnALinkAndBeforeAClosedOne) {
    const auto link = SpawnIslands();
    const auto agent = SpawnAgent(app, {0, 0, 8}, "autoTraverseOffMeshLink: false, autoRepath: false");
    agent->SetDestination({0, 0, -8});
    // The path was made while the link was open. Without autoRepath it is kept but marked stale,
    // and the agent does not step onto the link.
    link->SetActivated(false);
    app.RunSeconds(4);
    EXPECT_EQ(std::pair(agent->IsPathStale(), agent->IsOnOffMeshLink()), std::pair(true, false));

    link->SetActivated(true);
    app.RunSeconds(3);
    ASSERT_TRUE(agent->IsOnOffMeshLink());
    // The agent comes from the +z side, so the link's End is the start of this crossing.
    EXPECT_TRUE(Near(agent->CurrentOffMeshLinkData().startPosition, {2, 0, 3}, OnGround));
    agent->ActivateCurrentOffMeshLink(false);
    EXPECT_FALSE(agent->CurrentOffMeshLinkData().activated);
    // Completing the crossing puts the agent at the far end, even though the link has just been
    // closed.
    agent->CompleteOffMeshLink();
    EXPECT_TRUE(Near(agent->GetTransform().Position(), {2, 0, -3}, OnGround));
    EXPECT_TRUE(Near(Walk(agent).back(), {0, 0, -8}, OnGround));
}

TEST_F(NavigationTest, AgentsSteerRoundObstaclesAndEachOther) {
    SpawnYard(app);
    const auto left = SpawnAgent(app, {-6, 0, -6}), right = SpawnAgent(app, {6, 0, -6});
    left->SetDestination({6, 0, -6});
    right->SetDestination({-6, 0, -6});
    for (int frame = 0; frame < 600 && (left->HasPath() || right->HasPath()); ++frame) {
        app.RunFrames();
        // Two radii of 0.5 keep the centres 1 apart; the rest is tolerance.
        ASSERT_GT(Distance(left->Position(), right->Position()), 0.95f);
    }
    EXPECT_TRUE(Near(left->Position(), {6, 0, -6}, OnGround));
    EXPECT_TRUE(Near(right->Position(), {-6, 0, -6}, OnGround));

    app.Spawn("{position: [6, 0, 0], NavMeshObstacle: {radius: 1}}");
    left->SetDestination({6, 0, 6});
    // The obstacle's radius of 1 and the agent's 0.5 call for 1.5, with 0.1 to spare.
    for (const Vector3& point : Walk(left)) ASSERT_GT(Distance(point, {6, 0, 0}), 1.4f);
    EXPECT_TRUE(Near(left->Position(), {6, 0, 6}, OnGround));

    // It stands 0.1 beside the walker's line. With priority 99 it has to give way, so the walker
    // keeps its line and the bystander moves aside.
    const auto bystander = SpawnAgent(app, {-5.9f, 0, 0}, "avoidancePriority: 99");
    right->SetDestination({-6, 0, 6});
    for (const Vector3& point : Walk(right)) ASSERT_NEAR(point.x, -6, OnGround);
    EXPECT_GT(bystander->Position().x, -5.1f);
}

TEST_F(NavigationTest, ItKeepsItsDestinationWhileTheGroundAndItsObjectChange) {
    const auto agent = SpawnAgent(app, {0, 0, -5});
    agent->SetDestination({0, 0, 5});
    // Without a mesh the destination is remembered: the path is pending and its length unknown.
    EXPECT_EQ(std::pair(agent->IsPathPending(), agent->RemainingDistance()), std::pair(true, Math::Infinity));
    const auto yard = SpawnYard(app);
    EXPECT_NEAR(agent->RemainingDistance(), 10, OnGround);
    const auto wall = SpawnWall(app);
    EXPECT_GT(agent->RemainingDistance(), 13);
    // Moving the transform directly keeps the destination, whereas Warp below drops the path.
    agent->GetTransform().SetPosition({0, 0, 3});
    EXPECT_NEAR(agent->RemainingDistance(), 2, OnGround);

    // A warp to a place off the mesh reports failure but still moves the object.
    EXPECT_FALSE(agent->Warp({50, 0, 0}));
    EXPECT_EQ(agent->GetTransform().Position(), Vector3(50, 0, 0));
    EXPECT_TRUE(agent->Warp({5, 1, 5}));
    EXPECT_FALSE(agent->HasPath());
    DestroyImmediate(wall);
    DestroyImmediate(yard);
    app.RunFrames();
    EXPECT_FALSE(agent->IsOnNavMesh());
}

TEST_F(NavigationTest, NonsenseNeverPoisonsAnAgent) {
    SpawnYard(app);
    // This agent keeps sound settings and shows whether bad numbers spread from its neighbour.
    const auto other = SpawnAgent(app, {});
    for (const float odd : {0.0f, -5.0f, 1e30f, Math::Infinity, -Math::Infinity, std::nanf("")}) {
        SCOPED_TRACE(odd);
        const auto agent = SpawnAgent(app, {});
        const Vector3 point(odd);
        for (float* setting : {&agent->speed, &agent->acceleration, &agent->angularSpeed, &agent->radius}) {
            *setting = odd;
            agent->SetAreaCost(0, odd);
            // ToInt turns the huge and infinite values into INT_MAX or INT_MIN, far outside the
            // range of areas.
            agent->SetAreaCost(Math::ToInt(odd), 2);
            agent->SetDestination(point);
            NavMesh::SamplePosition(point, odd);
            agent->Raycast(point);
            agent->SamplePathPosition(AllAreas, odd);
            agent->Move(point);
            app.RunFrames(3);
        }
        for (const auto& each : {agent, other}) {
            // The mesh reaches to about 9.5 on each axis, so its corners are 13.4 from the middle.
            // NaN fails this comparison too.
            EXPECT_LT(Magnitude(each->GetTransform().Position()), 15);
            EXPECT_NEAR(Magnitude(each->GetTransform().Forward()), 1, 1e-3f);
        }
        DestroyImmediate(agent->GetSceneObject());

        const auto settings = app.Spawn("{NavMeshSettings: {}}")->GetComponent<NavMeshSettings>();
        // Only the base part is assigned, so the rest of the component keeps its state. The query
        // that follows meets the mesh with these values.
        static_cast<BakeSettings&>(*settings) = {odd, odd, odd, odd};
        NavMesh::SamplePosition({}, 1);
        DestroyImmediate(settings->GetSceneObject());
    }
}

}  // namespace
}  // namespace Engine
