/*
 * Builds a V-shaped mesh and checks that rays, overlaps, casts and bodies meet its real surface,
 * or its hull once it is convex. The physics fixture supplies the application, and the expected
 * points follow from the slope of the sides.
 */
#include "engine/physics/mesh_collider.hpp"

#include "engine/render/mesh.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace Engine {
namespace {

struct MeshColliderTest : PhysicsTest {
    // A gutter along z whose bottom is at the origin and whose edges are 2 to each side and 2 up.
    Handle<MeshCollider> SpawnGutter(std::string yaml) {
        // The sides are separate submeshes of two triangles each, with faces turned up into the
        // hollow.
        const auto gutter = app.Spawn(std::move(yaml))->AddComponent<MeshCollider>();
        gutter->sharedMesh =
            Mesh::Create({.vertices = {{-2, 2, -2}, {-2, 2, 2}, {0, 0, -2}, {0, 0, 2}, {2, 2, -2}, {2, 2, 2}},
                          .uvs = {{0, 0}, {0, 1}, {0.5f, 0}, {0.5f, 1}, {1, 0}, {1, 1}},
                          .subMeshes = {{0, 1, 2, 1, 3, 2}, {2, 3, 4, 3, 5, 4}}});
        return gutter;
    }
};

TEST_F(MeshColliderTest, QueriesReachIntoTheHollowUnlessItIsConvex) {
    const auto gutter = SpawnGutter("{position: [0, 1, 0], scale: [2, 1, 1]}");
    const Ray down({3, 9, 1}, Axis::Down);
    const RaycastHit hit = Physics::Raycast(down).value();
    // Scaled by 2, x = 3 is 1.5 on the mesh, where the side is 1.5 high; the object's own height
    // adds 1.
    EXPECT_TRUE(Near(hit.point, {3, 2.5f, 1}));
    EXPECT_TRUE(Near(hit.normal, Normalized(Vector3(-1, 2, 0))));
    EXPECT_TRUE(Near(hit.textureCoord, {0.875f, 0.75f}));
    // Triangles are numbered across submeshes, so the second one of the second submesh is 3.
    EXPECT_EQ(hit.triangleIndex, 3);

    const Shape ball = Shape::Sphere(0.5f).At({{0, 2.5f, 0}});
    EXPECT_TRUE(Physics::Overlap(ball).empty());
    // The sides rise 1 in 2, so the ball touches both when its centre is 0.5 * sqrt(1.25) above
    // the bottom.
    EXPECT_NEAR(Physics::Cast(ball, Axis::Down).value().distance, 1.5f - 0.5f * std::sqrt(1.25f), 1e-3f);

    gutter->convex = true;
    // The hull closes the hollow with a lid at 1 + 2 = 3, so the ball is now inside it.
    EXPECT_NEAR(Physics::Raycast(down).value().point.y, 3, 0.01f);
    EXPECT_EQ(Physics::Overlap(ball).size(), 1u);
    DestroyImmediate(gutter->sharedMesh);
    EXPECT_FALSE(Physics::Raycast(down));
}

TEST_F(MeshColliderTest, ABallRollsToTheBottomAndAMeshBodyRestsOnItsHull) {
    SpawnGutter("{Rigidbody: {isKinematic: true}}")->smoothSphereCollisions = true;
    const auto ball = Spawn("{position: [1, 3, 0], Rigidbody: {drag: 1}, SphereCollider: {}}");
    app.Spawn("{position: [20, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}");
    const auto upsideDown = SpawnGutter("{position: [20, 3, 0], rotation: 180, Rigidbody: {}}");
    app.RunSeconds(6);
    // The sides slope at 45 degrees here, which holds the centre at radius * sqrt(2).
    EXPECT_TRUE(Near(ball->Position(), {0, 0.5f * std::sqrt(2.0f), 0}, 0.05f));
    // Upside down it stands on its two edges, 2 below its origin, on a floor whose top is at 0.
    EXPECT_NEAR(upsideDown->GetTransform().Position().y, 2, 0.03f);
}

}  // namespace
}  // namespace Engine
