/*
 * Spawns particle systems from short YAML settings and checks their counts, motion, shapes,
 * playback and drawing. Time advances through the application's frames or through Simulate, and
 * the expected numbers follow from the settings by simple arithmetic.
 */
#include "engine/particles/particle_system.hpp"

#include "engine/scene/transform.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    Handle<ParticleSystem> Spawn(std::string_view fields, std::string_view object = "name: Effect") {
        // Doubled braces are literal ones in fmt, so this gives {ParticleSystem: {fields},
        // object}.
        return app.Spawn(fmt::format("{{ParticleSystem: {{{}}}, {}}}", fields, object))->GetComponent<ParticleSystem>();
    }

    Testing::TestApplication app;
};

TEST_F(ParticleSystemTest, EmitsWhatItsSettingsSayInOneLongStepOrManyShortOnes) {
    // All cases are counted after 2.55 seconds, halfway between two births at rate 10, so rounding
    // cannot shift a count. A burst repeats with each cycle of one second: 4 at 0, 1 and 2 make
    // 12. In the last case, 3 * 1 and 2 * 10 make 23.
    const std::pair<const char*, int> cases[] = {
        {"rate: 10, lifetime: 9", 25},
        {"rate: 10, lifetime: 1", 10},
        {"rate: 10, lifetime: 9, loop: false, duration: 1.05", 10},
        {"rate: 10, lifetime: 9, delay: 2", 5},
        {"rate: 100, lifetime: 9, maxParticles: 7", 7},
        {"rate: 10, burst: 3, emit: false", 0},
        {"burst: 4, lifetime: 9", 12},
        {"bursts: [[0, 1], [0.75, 10]], lifetime: 9", 23},
    };
    for (const auto& [fields, expected] : cases) {
        const Handle<ParticleSystem> stepped = Spawn(fields);
        app.RunSeconds(2.55f);
        EXPECT_EQ(stepped->ParticleCount(), expected) << fields;
        // The system already holds particles, so an equal count shows that this call starts afresh
        // instead of adding to them.
        stepped->Simulate(2.55f, true, true, false);
        EXPECT_EQ(stepped->ParticleCount(), expected) << fields;
    }
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndFade) {
    const Handle<ParticleSystem> system = Spawn(
        "burst: 1, duration: 9, lifetime: 2, angle: 0, speed: 3, gravity: 2, size: 4, spin: 90, color: '#f00', "
        "sizeOverLife: [[0, 1], [1, 0]], colorOverLife: [[0, '#fff'], [1, '#fff0']]");
    app.RunSeconds(1);
    const Particle particle = system->Particles()[0];
    // Height is 3 * 1 from the speed less half of gravity's 2, which leaves 2.
    EXPECT_NEAR(particle.position.y, 2, 0.02);
    EXPECT_NEAR(particle.rotation, 90, 2);
    // Halfway through its life, the curves halve the size of 4 and the alpha, while the red stays
    // pure because the colours are multiplied.
    EXPECT_NEAR(particle.Size(*system), 2, 0.05);
    EXPECT_NEAR(particle.Tint(*system).a, 0.5, 0.02);
    EXPECT_EQ(particle.Tint(*system).g, 0);
}

TEST_F(ParticleSystemTest, OnlyParticlesInLocalSpaceFollowTheirEmitter) {
    // The particle is born at x = 1 and stays there in world space; in local space it moves along
    // to 5.
    for (const auto& [space, x] : {std::pair("Local", 5.0f), std::pair("World", 1.0f)}) {
        const auto system = Spawn(fmt::format("speed: 0, space: {}", space), "position: [1, 0, 0]");
        system->Emit(1);
        system->GetTransform().SetPosition({5, 0, 0});
        app.RunFrames();
        EXPECT_EQ(system->WorldPositionOf(system->Particles()[0]).x, x);
    }
}

TEST_F(ParticleSystemTest, ShapesKeepToTheirBounds) {
    // Lambdas without captures convert to function pointers, which lets the table hold them.
    const std::pair<const char*, bool (*)(const Particle&)> cases[] = {
        {"shape: Cone, angle: 10",
         [](const Particle& p) { return p.position.y == 0 && Angle(p.velocity, Axis::Up) < 10.1f; }},
        {"shape: Dome", [](const Particle& p) { return p.position.y >= 0 && Magnitude(p.position) <= 2; }},
        {"shape: Ring",
         [](const Particle& p) { return p.velocity.y == 0 && Math::Approximately(Magnitude(p.position), 2); }},
        {"shape: Circle", [](const Particle& p) { return p.velocity.z == 0 && Dot(p.velocity, p.position) > 0; }},
        {"shape: Box, box: [4, 0, 1]",
         [](const Particle& p) {
             // The box is given in full sizes and Bounds takes half sizes, so [4, 0, 1] becomes
             // {2, 0, 0.5}.
             return Bounds{{}, {2, 0, 0.5f}}.Contains(p.position);
         }},
    };
    for (const auto& [fields, fits] : cases) {
        const Handle<ParticleSystem> system = Spawn(fmt::format("radius: 2, {}", fields));
        system->Emit(100);
        EXPECT_EQ(std::ranges::count_if(system->Particles(), fits), 100) << fields;
    }
}

TEST_F(ParticleSystemTest, PausingFreezesAndStoppingLetsParticlesLiveOut) {
    const Handle<ParticleSystem> system = Spawn("rate: 10, duration: 9");
    app.RunSeconds(0.55f);
    system->Pause();
    app.RunSeconds(2);
    EXPECT_EQ(system->ParticleCount(), 5);
    system->Play();
    // Playing after a pause goes on from the same time; the two paused seconds do not count.
    EXPECT_NEAR(system->Time(), 0.55, 0.02);

    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    app.RunSeconds(0.2f);
    // The oldest particle is about 0.65 seconds old here, within its life of one second. One
    // second later they have all expired.
    EXPECT_EQ(system->ParticleCount(), 5);
    app.RunSeconds(1);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, ChildrenTakePartOnlyWhenAsked) {
    const auto parent =
        Spawn("playOnAwake: false, loop: false, duration: 0.1",
              "children: [{name: Sparks, ParticleSystem: {playOnAwake: false, loop: false, burst: 3}}]");
    const auto child = parent->GetSceneObject().FindChild("Sparks")->GetComponent<ParticleSystem>();
    parent->Play(false);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play(true);
    app.RunSeconds(0.5f);
    // The parent's 0.1 seconds are over and it emitted nothing, while the child's three particles
    // still live.
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true));

    parent->Stop(true);
    parent->Clear(false);
    // Stopping leaves existing particles alone, and clearing without children spares the child's.
    EXPECT_EQ(child->ParticleCount(), 3);
    parent->Clear(true);
    EXPECT_FALSE(parent->IsAlive(true));
}

TEST_F(ParticleSystemTest, AReusedEffectBurstsExactlyOnceMore) {
    const Handle<ParticleSystem> system = Spawn("burst: 6, loop: false");
    app.RunFrames(5);
    system->GetSceneObject().SetActive(false);
    EXPECT_FALSE(system->IsAlive());

    system->GetSceneObject().SetActive(true);
    // A short Simulate followed by Play must carry on with the cycle that is under way; starting
    // it again would burst twice and give 12.
    system->Simulate(0.005f);
    system->Play();
    app.RunFrames(5);
    EXPECT_EQ(system->ParticleCount(), 6);
}

TEST_F(ParticleSystemTest, AStoppedSystemThatIsSimulatedWaitsThere) {
    const Handle<ParticleSystem> system = Spawn("playOnAwake: false, rate: 10");
    // At rate 10 this spans ten billion births, of which just those from the last second are still
    // alive. The system then stays paused, so the three seconds change nothing.
    system->Simulate(1e9f, true, true, false);
    app.RunSeconds(3);
    EXPECT_TRUE(system->IsPaused());
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, ParticlesFaceTheCameraAtTheScaleOfTheirObject) {
    const Testing::Offscreen screen(64, 64);
    // The view is 8 units high on 64 pixels, so one unit is 8 pixels.
    app.Spawn(
        "{position: [9, 0, 0], rotation: [0, -90, 0], Camera: {orthographic: true, orthographicSize: 4, clearFlags: "
        "SolidColor}}");
    // Size 1 at scale 4 makes a red disc with a radius of 16 pixels; the green one below has 8.
    Spawn("speed: 0, size: 1, color: '#f00'", "scale: 4")->Emit(1);
    Spawn("speed: 0, size: 2, color: '#0f0', glow: true, sortingOrder: 1")->Emit(1);

    const Picture picture = screen.Capture();
    // Glow adds its colour to what is beneath, so green over red is yellow.
    EXPECT_THAT(picture.At(32, 32), Testing::LooksLike(Color::Yellow));
    EXPECT_THAT(picture.At(32, 40), Testing::LooksLike(Color::Red));
    // 14 pixels off on both axes is 19.8 from the centre, outside the round disc though inside its
    // square.
    EXPECT_THAT(picture.At(46, 46), Testing::LooksLike(Color::Black));
}

}  // namespace
}  // namespace Engine
