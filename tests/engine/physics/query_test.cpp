/*
 * Checks 3D physics queries against distances worked out by hand. The tests spawn colliders from
 * YAML and query at once, with no step between, so queries have to take in new, moved and
 * destroyed colliders by themselves. A box has sides of 1 unless it is given a size.
 */
#include "tests/engine/physics/physics_fixture.hpp"

namespace Engine {
namespace {

using QueryTest = PhysicsTest;
using testing::ElementsAre;

TEST_F(QueryTest, RaysAndCastsHitEachShapeAtTheComputedDistance) {
    // The surface is where the collider, placed at z = 10, begins on the ray. The second box is
    // turned so that its length of 6 and its offset of 1 point back at the origin: 10 - 1 - 3 = 6.
    // The sphere takes the largest scale without its sign: 10 - 3 = 7. An upright capsule shows
    // only its radius: 10 - 0.5 = 9.5.
    const struct {
        const char* collider;
        float surface;
    } cases[] = {{"BoxCollider: {}, scale: [1, 1, 4]", 8},
                 {"BoxCollider: {size: [6, 1, 1], center: [1, 0, 0]}, rotation: [0, 90, 0]", 6},
                 {"SphereCollider: {radius: 1}, scale: [1, -3, 1]", 7},
                 {"CapsuleCollider: {height: 5, direction: Z}", 7.5f},
                 {"CapsuleCollider: {height: 5}", 9.5f}};
    for (const auto& [yaml, surface] : cases) {
        SCOPED_TRACE(yaml);
        const auto collider = Spawn<Collider>(fmt::format("{{position: [0, 0, 10], {}}}", yaml));
        const RaycastHit hit = Physics::Raycast({{}, Axis::Forward}).value();
        EXPECT_EQ(hit.collider, collider);
        EXPECT_NEAR(hit.distance, surface, 1e-3f);
        EXPECT_TRUE(Near(hit.normal, Axis::Back, 0.01f));
        // Stopping just short misses, and a ray that starts inside a collider does not report it.
        EXPECT_FALSE(Physics::Raycast({{}, Axis::Forward}, surface - 0.01f));
        EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, Axis::Forward}));
        EXPECT_NEAR(Physics::Raycast({{0, 0, -2000}, Axis::Forward}).value().distance, 2000 + surface, 0.01f);

        // Each shape reaches 0.25 along the ray, and the direction's length of 3 must not scale
        // the distance.
        for (const Shape& shape :
             {Shape::Sphere(0.25f), Shape::Box(Vector3(0.25f)), Shape::Capsule(Axis::Left, Axis::Right, 0.25f)}) {
            const RaycastHit swept = Physics::Cast(shape, {0, 0, 3}).value();
            EXPECT_NEAR(swept.distance, surface - 0.25f, 2e-3f);
            EXPECT_NEAR(swept.point.z, surface, 2e-3f);
        }
        // Otherwise this collider would stand in the way of the next case.
        DestroyImmediate(collider->GetSceneObject());
        EXPECT_FALSE(hit.collider);
    }
}

// At 0.99 from the axis, half the chord is sqrt(1 - 0.9801) = 0.141, so the hit lies at 9.859. The
// second ray passes 1.018 from the centre: outside the sphere, yet inside its bounding box.
TEST_F(QueryTest, ARayThatGrazesASphereHitsAndOneBesideItMisses) {
    Spawn<Collider>("{position: [0, 0, 10], SphereCollider: {radius: 1}}");
    EXPECT_NEAR(Physics::Raycast({{0.99f, 0, 0}, Axis::Forward}).value().distance, 10 - std::sqrt(1 - 0.99f * 0.99f),
                2e-3f);
    EXPECT_FALSE(Physics::Raycast({{0.72f, 0.72f, 0}, Axis::Forward}));
}

TEST_F(QueryTest, QueriesSeeChangesOfTheSameFrame) {
    const auto box = Spawn<BoxCollider>("{position: [0, 0, 10], BoxCollider: {}}");
    // A miss reads as distance 0.
    const auto distance = [] { return Physics::Raycast({{}, Axis::Forward}).value_or(RaycastHit()).distance; };
    EXPECT_NEAR(distance(), 9.5f, 1e-3f);
    // The near face moves to 5 - 4 / 2 = 3.
    box->GetTransform().SetPosition({0, 0, 5});
    box->size.z = 4;
    EXPECT_NEAR(distance(), 3, 1e-3f);
    box->SetEnabled(false);
    EXPECT_EQ(distance(), 0);
    EXPECT_FALSE(box->Raycast({{}, Axis::Forward}));
}

TEST_F(QueryTest, FiltersChooseLayersAndTriggersAndHitsComeNearestFirst) {
    const auto far = Spawn<Collider>("{position: [0, 0, 9], layer: Water, BoxCollider: {}}");
    const auto trigger = Spawn<Collider>("{position: [0, 0, 6], BoxCollider: {isTrigger: true}}");
    const auto hidden = Spawn<Collider>("{position: [0, 0, 3], layer: IgnoreRaycast, BoxCollider: {}}");
    const auto found = [](QueryFilter filter) {
        std::vector<Handle<Collider>> colliders;
        for (const auto& hit : Physics::RaycastAll({{}, Axis::Forward}, Math::Infinity, filter))
            colliders.push_back(hit.collider);
        return colliders;
    };
    // The default filter takes triggers but leaves out the IgnoreRaycast layer, which an explicit
    // mask of everything brings back.
    EXPECT_THAT(found({}), ElementsAre(trigger, far));
    EXPECT_THAT(found({LayerMask::Everything(), QueryTriggerInteraction::Ignore}), ElementsAre(hidden, far));
    EXPECT_THAT(found({LayerMask::Of(WaterLayer)}), ElementsAre(far));
}

// The turned box reaches 1.414 along x, but on the diagonal its face is only 1 from the centre.
// The sphere at (1, 0, 1) is therefore 0.414 away from it, though within its bounds.
TEST_F(QueryTest, OverlapsAndClosestPointsFollowTheShapeNotItsBounds) {
    const auto box = Spawn<Collider>("{rotation: [0, 45, 0], BoxCollider: {size: 2}}");
    EXPECT_THAT(Physics::Overlap(Shape::Sphere(0.1f).At({{1.4f, 0, 0}})), ElementsAre(box));
    EXPECT_THAT(Physics::Overlap(Shape::Sphere(0.1f)), ElementsAre(box));
    EXPECT_THAT(Physics::Overlap(Shape::Sphere(0.1f).At({{1, 0, 1}})), ElementsAre());
    // The pose passed in replaces the collider's own, so the box spans 4 to 6 without its turn. A
    // point inside comes back unchanged.
    EXPECT_TRUE(Near(box->ClosestPoint({9, 0.5f, 0}, {{5, 0, 0}}), Vector3(6, 0.5f, 0), 1e-3f));
    EXPECT_EQ(box->ClosestPoint({5.5f, 0, 0}, {{5, 0, 0}}), Vector3(5.5f, 0, 0));
}

// Foot has no body of its own and counts as part of its parent's. Its underside, at 5 - 2 - 0.5 =
// 2.5, meets the floor first.
TEST_F(QueryTest, ASweepTestSkipsTheBodysOwnColliders) {
    const auto floor = SpawnFloor();
    const auto body = Spawn(
        "{position: [0, 5, 0], Rigidbody: {}, SphereCollider: {}, children: [{name: Foot, position: [0, -2, 0], "
        "BoxCollider: "
        "{}}]}");
    const std::vector<RaycastHit> hits = body->SweepTestAll(Axis::Down);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, floor);
    EXPECT_NEAR(hits[0].distance, 2.5f, 2e-3f);
}

TEST_F(QueryTest, NonsenseFindsNothing) {
    Spawn<Collider>("{position: [0, 0, 10], BoxCollider: {}}");
    EXPECT_FALSE(Physics::Raycast({{}, Vector3()}));
    EXPECT_FALSE(Physics::Raycast({{}, Vector3(NAN)}));
    EXPECT_FALSE(Physics::Raycast({{}, Axis::Forward}, NAN));
    EXPECT_FALSE(Physics::Raycast({{}, Axis::Forward}, -20));
    EXPECT_FALSE(Physics::Linecast(Vector3(INFINITY), {}));
    EXPECT_FALSE(Physics::Cast(Shape::Box(Vector3(NAN)).At({Vector3(NAN), FromXyzw(0, 0, 0, 0)}), Axis::Up));
    // A negative radius counts by its size: 10 - 0.5 - 1 = 8.5.
    EXPECT_NEAR(Physics::Cast(Shape::Sphere(-1), Axis::Forward).value().distance, 8.5f, 1e-3f);
}

}  // namespace
}  // namespace Engine
