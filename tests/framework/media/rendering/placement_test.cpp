/*
 * Checks components that place or steer other things in the scene: billboards, objects that stand
 * in for particles, and the pausing of a particle system. The expected positions and directions
 * are worked out by hand from the transforms given in the spawned text.
 */
#include "framework/media/rendering/particle_helpers.hpp"
#include "tests/framework/media/rendering/rendering_fixture.hpp"

namespace Kavo::Rendering {
namespace {

using Engine::ParticleSystem;
using Engine::Vector3;

TEST_F(RenderingTest, ABillboardFacesTheMainCameraOnceThereIsOne) {
    const auto early = app.Spawn("Billboard: {}");
    app.RunFrames();
    // Without a main camera the billboard keeps its original direction and raises no error.
    EXPECT_TRUE(Near(early->GetTransform().Forward(), {0, 0, 1}));

    Engine::Transform& camera = AddCamera()->GetTransform();
    camera.SetPosition({0, 3, -4});
    camera.SetEulerAngles({0, 0, 90});
    // From the origin to the camera is (0, 3, -4) / 5 = (0, 0.6, -0.8), and the camera's roll of
    // 90 degrees turns its up axis to -x. Flipping with the axis Down reverses both vectors.
    // Constraining Y drops the height, leaving (0, 0, -1), and without the target's up the
    // billboard stays upright.
    const std::tuple<const char*, Vector3, Vector3> cases[] = {
        {"", {0, 0.6f, -0.8f}, {-1, 0, 0}},
        {"flipForward: true, axis: Down", {0, -0.6f, 0.8f}, {1, 0, 0}},
        {"constrain: Y, applyTargetUp: false", {0, 0, -1}, {0, 1, 0}},
    };
    for (const auto& [settings, forward, up] : cases) {
        const auto billboard = app.Spawn(fmt::format("Billboard: {{{}}}", settings));
        app.RunFrames();
        EXPECT_TRUE(Near(billboard->GetTransform().Forward(), forward)) << settings;
        EXPECT_TRUE(Near(billboard->GetTransform().Up(), up)) << settings;
    }
}

TEST_F(RenderingTest, ObjectsStandInForParticlesAndAreKeptForLaterOnes) {
    app.AddFile("leaf.yaml", "name: Leaf");
    const auto emitter = app.Spawn(R"({position: [5, 0, 0], ParticleSystem: {speed: 0, size: 3, rotation: 90},
                                       SceneObjectParticleRenderer: {template: leaf.yaml}})");
    // Returns how many children are active and how many exist, after replacing the particles with
    // count new ones.
    const auto show = [&](int count) {
        emitter->GetComponent<ParticleSystem>()->Clear();
        emitter->GetComponent<ParticleSystem>()->Emit(count);
        app.RunFrames();
        return std::pair<int, int>(std::ranges::count_if(emitter->Children(), &SceneObject::IsActiveSelf),
                                   emitter->Children().size());
    };
    EXPECT_EQ(show(10), std::pair(10, 10));
    // The six objects no longer needed are switched off but kept, so the total stays at 10.
    EXPECT_EQ(show(4), std::pair(4, 10));
    // One of the kept objects is destroyed from outside, and the renderer has to cope with the
    // gap. Of the 300 particles requested, 256 are shown.
    Engine::DestroyImmediate(emitter->Children()[0]);
    EXPECT_EQ(show(300), std::pair(256, 256));
    // The particle's rotation of 90 degrees turns x into y, its size stretches that to 3, and the
    // emitter adds 5 along x.
    EXPECT_TRUE(Near(emitter->GetTransform().GetChild(0).TransformPoint({1, 0, 0}), {5, 3, 0}));
}

TEST_F(RenderingTest, APausedParticleSystemGoesOnOnlyIfItWasPlaying) {
    for (const bool plays : {true, false}) {
        const auto object =
            app.Spawn(fmt::format("{{ParticleSystem: {{playOnAwake: {}}}, PauseableParticleSystem: {{}}}}", plays));
        const auto pausable = object->GetComponent<General::IPausable>();
        // Continue without a pause before it changes nothing and says so.
        EXPECT_FALSE(pausable->Continue());
        EXPECT_TRUE(pausable->Pause());
        EXPECT_FALSE(pausable->Pause());
        EXPECT_FALSE(object->GetComponent<ParticleSystem>()->IsPlaying());
        // Continue ends the pause and returns true in both rounds, even where the particle system
        // was not playing and must stay silent.
        EXPECT_TRUE(pausable->Continue());
        EXPECT_EQ(object->GetComponent<ParticleSystem>()->IsPlaying(), plays);
    }
}

}  // namespace
}  // namespace Kavo::Rendering
