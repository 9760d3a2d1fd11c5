/*
 * Checks which colliders a camera's raycaster reports for a screen point. The point (640, 360)
 * looks straight along z, where the objects stand behind one another.
 */
#include "engine/pointer/physics_raycaster.hpp"

#include "tests/support/near.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

TEST(PhysicsRaycasterTest, FindsWhatItsCameraSeesNearestFirst) {
    Testing::TestApplication app;
    const auto camera =
        app.Spawn("{Camera: {cullingMask: {except: [UI]}}, PhysicsRaycaster: {eventMask: {except: [Water]}}}");
    // Pen is spawned first but lies behind Dog, so the order must come from distance. The camera's
    // mask drops Unseen, the event mask drops Pond, and Beyond is too far away to be seen.
    app.Spawn("{name: Pen, position: [0, 0, 20], BoxCollider: {size: 4}}");
    app.Spawn("{name: Dog, position: [0, 0, 10], SphereCollider: {}}");
    app.Spawn("{name: Unseen, layer: UI, position: [0, 0, 5], SphereCollider: {}}");
    app.Spawn("{name: Pond, layer: Water, position: [0, 0, 5], SphereCollider: {}}");
    app.Spawn("{name: Beyond, position: [0, 0, 90000], SphereCollider: {}}");

    const std::vector<PointerHit> hits = Raycaster::HitsAt({640, 360});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].sceneObject->Name(), "Dog");
    // The front of the box: 20 - 4 / 2 = 18.
    EXPECT_TRUE(Near(hits[1].worldPosition, {0, 0, 18}));
    EXPECT_TRUE(Raycaster::HitsAt({20, 20}).empty());

    camera->GetComponent<PhysicsRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(Raycaster::HitsAt({640, 360}).empty());
}

}  // namespace
}  // namespace Engine
