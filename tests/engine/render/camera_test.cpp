/*
 * Checks how a camera turns world points into viewport and pixel positions and back, how its lens
 * adapts to the shape of the picture, and which cameras and renderers count as active or visible.
 * The tests spawn their objects from YAML through the fixture's application. The picture size
 * comes from Screen, which lives outside the fixture, so tests whose numbers depend on the aspect
 * set it first.
 */
#include "engine/render/camera.hpp"

#include "engine/input/screen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

MATCHER_P(IsAbout, expected, "") { return Distance(Vector3(arg), Vector3(expected)) < 0.01f; }

class CameraTest : public testing::Test {
protected:
    Handle<Camera> Spawn(const std::string& yaml) { return app.Spawn(yaml)->GetComponent<Camera>(); }

    Testing::TestApplication app;
};

TEST_F(CameraTest, ProjectsToPixelsFromTheBottomLeftWithTheDistanceAsZ) {
    Screen::SetSize(200, 100);
    const Handle<Camera> camera = Spawn("{position: [0, 0, -10], scale: 3, Camera: {fieldOfView: 90}}");

    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 0}), IsAbout(Vector3(100, 50, 10)));
    // At distance 10 a 90 degree lens reaches 10 units up and, at 200 by 100, 20 units sideways,
    // so x = 100 + 100 * 10 / 20 = 150 and y is the top edge. The object's scale of 3 must not
    // enter.
    EXPECT_THAT(camera->WorldToScreenPoint({10, 10, 0}), IsAbout(Vector3(150, 100, 10)));
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -11}).z, 0);

    camera->SetViewport({0.5f, 0, 0.5f, 1});
    // The right half is 100 by 100 pixels and starts at x = 100. Its aspect of 1 leaves 10 units
    // sideways, so the same point now falls on the right edge.
    EXPECT_THAT(camera->WorldToScreenPoint({10, 10, 0}), IsAbout(Vector3(200, 100, 10)));
}

TEST_F(CameraTest, ANarrowPictureWidensTheLensToKeepTheSidesInView) {
    const Handle<Camera> camera = Spawn("{position: [0, 0, -10], Camera: {fieldOfView: 90, keptAspect: 2}}");
    // Below the kept aspect of 2 the half width at distance 10 stays 20 units and the height
    // grows: at 50 by 100 it is 20 / 0.5 = 40, and 2 * atan(40 / 10) = 151.93 degrees.
    for (const auto& [width, height, sideX, lensFieldOfView] : {std::tuple(300, 100, 30.f, 90.f),
                                                                {200, 100, 20.f, 90.f},
                                                                {100, 100, 20.f, 126.87f},
                                                                {50, 100, 20.f, 151.93f}}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        EXPECT_NEAR(camera->LensFieldOfView(), lensFieldOfView, 0.01f);
        EXPECT_THAT(camera->ViewportToWorldPoint({1, 0.5f, 10}), IsAbout(Vector3(sideX, 0, 0)));
        EXPECT_EQ(camera->FieldOfView(), 90);
    }
}

TEST_F(CameraTest, ASubjectStandsFartherOffOnANarrowPictureUnlessTheLensWidensForIt) {
    const Handle<Camera> camera = Spawn("Camera: {fieldOfView: 90}");
    // The scale is max(1, keptAspect / aspect) divided by the lens's own widening, max(1,
    // lensKeptAspect / aspect). The last row has aspect 0.5, so 8 / 4 = 2.
    for (const auto& [width, keptAspect, lensKeptAspect, scale] : {std::tuple(300, 1.f, 0.f, 1.f),
                                                                   {50, 1.f, 0.f, 2.f},
                                                                   {50, 0.25f, 0.f, 1.f},
                                                                   {50, 1.f, 2.f, 0.5f},
                                                                   {50, 4.f, 2.f, 2.f}}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, 100);
        camera->SetKeptAspect(lensKeptAspect);
        EXPECT_NEAR(camera->FramingDistanceScale(keptAspect), scale, 1e-4f);
    }
}

TEST_F(CameraTest, ConversionsAndRaysUndoEachOther) {
    for (const char* lens : {"{fieldOfView: 35}", "{orthographic: true, viewport: [0.25, 0.1, 0.5, 0.8]}"}) {
        SCOPED_TRACE(lens);
        const Handle<Camera> camera =
            Spawn(fmt::format("{{position: [3, 14, -9], rotation: [45, 20, 5], Camera: {}}}", lens));
        // The height of 0 matters: the ray is cut with the default Plane below and has to meet it
        // at this very point.
        const Vector3 point(5, 0, 4);
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsAbout(point));

        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_THAT(ray.GetPoint(Plane().DistanceAlong(ray)), IsAbout(point));
        EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->NearClipPlane(), 1e-4);
    }
}

TEST_F(CameraTest, ListsEnabledCamerasByDepthAndFindsTheMainOneByTag) {
    const Handle<Camera> late = Spawn("Camera: {depth: 2}");
    EXPECT_FALSE(Camera::Main());
    const Handle<Camera> main = Spawn("{tag: MainCamera, Camera: {}}");
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_THAT(Camera::AllCameras(), testing::ElementsAre(main, late));

    main->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
    EXPECT_THAT(Camera::AllCameras(), testing::ElementsAre(late));
}

TEST_F(CameraTest, VisibilityNeedsNoGraphicsDevice) {
    const Handle<Camera> camera = Spawn("Camera: {}");
    const auto cube = app.Spawn("{position: [0, 0, 5], MeshRenderer: {mesh: Cube}}")->GetComponent<Renderer>();
    app.RunFrames();
    EXPECT_TRUE(cube->IsVisible());

    // No frame runs between these changes and the checks, so visibility has to follow the camera's
    // mask and the cube's position at once.
    camera->SetCullingMask(LayerMask::Of(InterfaceLayer));
    EXPECT_FALSE(cube->IsVisible());
    camera->SetCullingMask(LayerMask::Everything());
    cube->GetTransform().SetPosition({0, 0, -5});
    EXPECT_FALSE(cube->IsVisible());
}

}  // namespace
}  // namespace Engine
