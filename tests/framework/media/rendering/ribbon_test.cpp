/*
 * Checks the trail and spline ribbons, partly by pixels and partly by the vertices, indices and
 * texture coordinates of the generated mesh. Spawn stores the object under test, Visit moves it
 * one frame at a time to lay down points, and Data reads the resulting mesh. Each point of a
 * ribbon yields two vertices, one on either side, which WidthAt relies on.
 */
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/media/rendering/spline_renderer.hpp"
#include "framework/media/rendering/trail_renderers.hpp"
#include "tests/framework/media/rendering/rendering_fixture.hpp"

namespace Kavo::Rendering {
namespace {

using Engine::Vector3;
using Pooling::SceneObjectPool;

struct RibbonTest : RenderingTest {
    void Spawn(std::string yaml) {
        object = app.Spawn(std::move(yaml));
        trail = object->GetComponent<AbstractTrailRenderer>();
    }

    // One frame at each.
    void Visit(std::initializer_list<float> xs) {
        for (const float x : xs) {
            object->GetTransform().SetPosition({x, 0, 0});
            app.RunFrames();
        }
    }

    const Engine::MeshData& Data() const { return object->GetComponent<Engine::MeshHolder>()->SharedMesh()->Data(); }
    float WidthAt(int pair) const {
        // The first access is checked and throws if the pair does not exist, so the second one
        // needs no check of its own.
        return Engine::Distance(Data().vertices.at(2 * pair), Data().vertices[2 * pair + 1]);
    }

    Handle<SceneObject> object;
    Handle<AbstractTrailRenderer> trail;
};

TEST_F(RibbonTest, ATrailStaysWhereItsObjectWasUntilItExpires) {
    AddCamera();
    const auto meshes = Living<Engine::Mesh>();
    Spawn("ExtendedTrailRenderer: {time: 1, material: {shader: Unlit}, gradient: [[0, '#f00'], [1, '#00f']]}");
    Visit({-3, -3, -2.95f, 0});
    // The ribbon lags behind its object: at x = 0 the stretch over -1 is not drawn yet, and it
    // appears once the object has moved on to 3.
    EXPECT_THAT(At(-1, 0), LooksLike(Color::Black));
    Visit({3});
    EXPECT_THAT(At(-1, 0.25f), LooksLike(Color::Red, 20));
    EXPECT_THAT(At(-1, 0.75f), LooksLike(Color::Black));

    app.RunSeconds(0.5f);
    // After about half of the one-second lifetime the colour is midway between red and blue.
    // Another 0.6 seconds exceed the lifetime, and the band is gone.
    EXPECT_THAT(At(-1, 0), LooksLike({120, 0, 135}, 12));
    app.RunSeconds(0.6f);
    EXPECT_THAT(At(-1, 0), LooksLike(Color::Black));
    Engine::Destroy(object);
    EXPECT_EQ(Living<Engine::Mesh>(), meshes);
}

TEST_F(RibbonTest, ResetStartsASeparateBandAndClearStartsNone) {
    Spawn("ExtendedTrailRenderer: {}");
    Visit({0, 1, 2});
    trail->Reset();
    Visit({5, 6, 6});
    // The first band uses vertices 0 to 5 and the second 6 to 9. No triangle joins vertices of
    // both, so the gap from 2 to 5 stays open.
    EXPECT_THAT(Data().subMeshes[0], testing::ElementsAre(0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5, 6, 7, 8, 8, 7, 9));
    EXPECT_EQ(Data().uvs[4].x, 0.5f);

    trail->Clear();
    // After Clear, moving alone does not begin a new band; that takes a Reset.
    Visit({7, 8, 9});
    EXPECT_TRUE(Data().vertices.empty());
    EXPECT_FALSE(trail->ActiveTrail());

    trail->Reset();
    trail->paused = true;
    // A Reset during a pause ends the current band without opening another.
    trail->Reset();
    Visit({1});
    EXPECT_FALSE(trail->ActiveTrail());
}

TEST_F(RibbonTest, WidthFollowsAgeUnlessItIsKept) {
    for (const auto& [settings, width] : {std::pair{"keepWidth: false", 2.0f},
                                          {"keepWidth: true", 3.9f},
                                          {"useCurvedWidth: true, width: [[0, 0.5], [1, 0.5]]", 1.0f}}) {
        Spawn(fmt::format("ExtendedTrailRenderer: {{time: 1, startWidth: 2, endWidth: 0, {}}}", settings));
        Visit({0, 1, 1});
        trail->widthScale = 2;
        // The point is then about halfway through its life, so its width has shrunk from 2 to 1,
        // and the scale doubles it to 2. A kept width stays near 2 * 2 = 4, and the curve gives
        // 0.5 * 2 = 1 whatever startWidth says.
        app.RunFrames(29);
        EXPECT_NEAR(WidthAt(1), width, 0.1f) << settings;
    }
}

TEST_F(RibbonTest, ABandFacesTheCameraOrLiesAlongItsObjectsUpAxis) {
    const auto camera = AddCamera();
    Spawn("ExtendedTrailRenderer: {alwaysFaces: false}");
    Visit({0, 1, 1});
    camera->GetTransform().SetEulerAngles({90, 0, 0});
    Visit({1});
    // The camera now looks along y and the band runs along x, so its width must lie along z. The
    // side is not fixed, hence the absolute values.
    EXPECT_TRUE(Near(glm::abs(Data().vertices[2]), {0, 0, 0.5f}));

    Spawn("{rotation: [90, 0, 0], AdvancedTrailRenderer: {updateType: LateUpdate}}");
    Visit({0, 1});
    // The rotation is undone before the last frame. The first point must keep the up axis it was
    // laid with, which pointed along z.
    object->GetTransform().SetRotation({});
    Visit({1});
    // The vertices are relative to the object: the point laid at x = 0 lies at -1 once the object
    // is at 1.
    EXPECT_TRUE(Near(Data().vertices[0], {-1, 0, 0.5f}));
    EXPECT_TRUE(Near(Data().normals[0], Engine::Axis::Right));
}

TEST_F(RibbonTest, ASheetShowsItsCellsInRowsFromTheTop) {
    Spawn("ExtendedTrailRenderer: {useTextureSheet: true, tileX: 2, tileY: 2, fps: 100}");
    Visit({0, 1, 1});
    // The corner moves along the top row, then along the lower one, and returns to the first cell
    // after four frames.
    for (const Engine::Vector2& corner : {Engine::Vector2(0, 1), {0.5f, 1}, {0, 0.5f}, {0.5f, 0.5f}, {0, 1}}) {
        Visit({1});
        EXPECT_TRUE(Near(Data().uvs[0], corner));
    }
    // Zero columns must not lead to a division by zero, so the coordinates stay usable.
    Spawn("ExtendedTrailRenderer: {useTextureSheet: true, tileX: 0, fps: 100}");
    Visit({0, 1, 1});
    EXPECT_TRUE(Near(Data().uvs[1], {0, 0}));
}

TEST_F(RibbonTest, APooledTrailGoesBackAndWorksAgainWhicheverComponentComesFirst) {
    for (const char* yaml :
         {"{name: A, ExtendedTrailRenderer: {loop: false, time: 0.2}, PoolExtendedTrailRenderer: {}}",
          "{name: B, PoolExtendedTrailRenderer: {timeOut: 0.2}, ExtendedTrailRenderer: {}}"}) {
        const auto original = app.Load<SceneObject>(yaml);
        // The second use gets a trail that has already expired once. Three visits must again give
        // exactly three pairs, with nothing left from the first round.
        for (int use = 0; use < 2; ++use) {
            object = SceneObjectPool::Instantiate(original);
            Visit({0, 1, 2});
            EXPECT_EQ(Data().vertices.size(), 6u) << yaml;
            app.RunSeconds(0.25f);
            EXPECT_TRUE(SceneObjectPool::Contains(object)) << yaml;
        }
    }
}

TEST_F(RibbonTest, ASplineIsDrawnAlongItsInnerPointsAndRebuiltOnlyWhenTold) {
    AddCamera();
    const auto meshes = Living<Engine::Mesh>();
    Spawn(R"({MeshRenderer: {material: {shader: Unlit, blend: Alpha}},
              SplineRenderer: {points: [[-9, 0, 0], [-3, 0, 0], [3, 0, 0], [9, 0, 0]], steps: 7, fadeOutDistance: 2}})");
    const auto spline = object->GetComponent<SplineRenderer>();
    // The callback receives the position along the spline from 0 to 1, so the first 30 percent
    // turn red.
    spline->SetColorCallback(Engine::Bind(spline, [](float t) { return t < 0.3f ? Color::Red : Color::Green; }));
    app.RunFrames();
    EXPECT_THAT(At(-2.5f, 0.25f), LooksLike(Color::Red));
    // The drawn part runs from -3 to 3. This point is 1 away from the end, halfway into the fade
    // of 2, so green is at about half strength.
    EXPECT_THAT(At(2, 0), LooksLike({0, 120, 0}, 10));
    EXPECT_THAT(At(0, 0.75f), LooksLike(Color::Black));
    EXPECT_TRUE(Near(Data().uvs.back(), {6, 1}));

    // Changing the points in place does not rebuild the mesh, and the ribbon is still seen at its
    // old height. SetSteps triggers the rebuild that moves it to y = 2.
    for (Vector3& point : spline->Points()) point.y = 2;
    app.RunFrames();
    EXPECT_THAT(At(0, 0), LooksLike(Color::Green));
    spline->SetSteps(5);
    app.RunFrames();
    EXPECT_THAT(At(0, 2), LooksLike(Color::Green));
    spline->SetEnabled(false);
    EXPECT_THAT(At(0, 2), LooksLike(Color::Black));
    Engine::Destroy(spline);
    EXPECT_EQ(Living<Engine::Mesh>(), meshes);
}

TEST_F(RibbonTest, ASplineSkipsItsFirstChordAndNeedsFourPointsAndTwoSteps) {
    const SplineRenderer::CatmullRomSolver peak({{-1, 0, 0}, {0, 0, 0}, {1, 5, 0}, {2, 0, 0}, {3, 0, 0}});
    // The result is the straight distance from (0, 0, 0) to (2, 0, 0). The peak of 5 between them
    // adds nothing with so few steps.
    EXPECT_FLOAT_EQ(peak.GetSegmentedLength(2), 2);
    EXPECT_EQ(peak.GetSegmentedLength(1), 0);
    // Too few steps or points give an empty mesh rather than an error.
    for (const char* settings : {"steps: 1", "steps: -3", "points: [[0, 0, 0], [1, 0, 0], [2, 0, 0]]"}) {
        Spawn(fmt::format("SplineRenderer: {{{}}}", settings));
        app.RunFrames();
        EXPECT_TRUE(Data().vertices.empty()) << settings;
    }
}

}  // namespace
}  // namespace Kavo::Rendering
