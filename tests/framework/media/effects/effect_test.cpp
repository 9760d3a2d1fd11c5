/*
 * Plays effect settings through the effect manager and follows each player until the pool has it
 * back. A player carries the instance it currently shows as its child, so child counts, positions
 * and particle states reveal what the manager did. The templates differ in how they end: by an
 * animation track, by particles dying out, at once, or not by themselves.
 */
#include "engine/animation/animation.hpp"
#include "engine/particles/particle_system.hpp"
#include "framework/foundation/general/exceptions.hpp"
#include "framework/foundation/module.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/media/effects/effect_manager.hpp"
#include "framework/media/module.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_application.hpp"

namespace {

using namespace Kavo::Effects;
using Engine::Handle;
using Kavo::Pooling::SceneObjectPool;
using Player = EffectManager::Player;

// Here pop lasts the 0.5 s of its track, and puff 0.2 s of emission plus 0.2 s of particle
// lifetime. Since sparks keeps emitting, it needs a timeout or a stop.
struct Effects : testing::Test {
    Effects() {
        app.AddFile("sparks.yaml", "ParticleSystem: {playOnAwake: false, rate: 60}");
        app.AddFile("puff.yaml",
                    "ParticleSystem: {playOnAwake: false, loop: false, rate: 60, duration: 0.2, lifetime: 0.2}");
        app.AddFile("pop.yaml", "Animation: {playAutomatically: false, clip: {tracks: {scale: {0: 0, 0.5: 1}}}}");
        app.AddFile("still.yaml", "name: still");
    }

    Handle<EffectSettings> Settings(std::string_view fields) {
        return app.Load<EffectSettings>(fmt::format("{{type: EffectSettings, {}}}", fields));
    }

    Player Play(std::string_view fields) { return EffectManager::Play(Settings(fields)); }
    static bool IsPooled(Player player) { return SceneObjectPool::Contains(player->GetSceneObject()); }

    Testing::TestApplication app{{&Kavo::RegisterFoundation, &Kavo::RegisterMedia}};
};

TEST_F(Effects, AnEffectLastsAsLongAsWhatItShows) {
    // Delays of the settings and of the entry add up: 0.5 + 0.25 = 0.75 for a template that has
    // nothing to play. Looping over no effects at all must end immediately.
    const std::pair<const char*, float> cases[] = {
        {"effects: pop.yaml", 0.5f},
        {"effects: puff.yaml", 0.4f},
        {"effects: {template: still.yaml, delay: 0.25}, delay: 0.5", 0.75f},
        {"effects: sparks.yaml, useTimeout: true, time: 2", 2},
        {"loopType: Effect", 0},
    };
    for (const auto& [fields, seconds] : cases) {
        const float start = Engine::Time::Now();
        const Player player = Play(fields);
        // The frame cap turns an effect that does not end into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 300 && !IsPooled(player); ++frame) app.RunFrames();
        EXPECT_NEAR(Engine::Time::Now() - start, seconds, 0.1f) << fields;
        EXPECT_EQ(player->GetTransform().ChildCount(), 0);
    }
}

TEST_F(Effects, ASequenceShowsOneInstanceAtATime) {
    const Player player = Play(R"(loopType: SequenceLoopLast, effects:
        [{name: a, template: pop.yaml}, {name: b, template: puff.yaml}, {name: c}, {name: d, template: pop.yaml}])");
    std::string shown;
    // There is no cap here: the loop ends when the player has no current effect, so the last entry
    // has to finish too. Names are added on a change only, and c, which has no template, must not
    // appear.
    for (; player->CurrentEffect(); app.RunFrames()) {
        if (!shown.ends_with(player->CurrentEffect()->name)) shown += player->CurrentEffect()->name;
        ASSERT_EQ(player->GetTransform().ChildCount(), 1);
    }
    EXPECT_EQ(shown, "abd");
}

TEST_F(Effects, TheManagerFindsPlacesAndLimitsEffects) {
    app.AddFile("old/burst.yaml", "{type: EffectSettings}");
    app.AddFile("new/burst.yaml", "{type: EffectSettings, effects: sparks.yaml, maxSimultaneousPlaybacks: 1}");
    // Both files are called burst. The later entry must win: it alone has something to show and a
    // limit of one. The manager's own file has to exist before the first Play looks for it.
    app.AddFile("resources/EffectManager.yaml", "{type: EffectManager, effects: [old/burst.yaml, new/burst.yaml]}");
    const auto stage = app.Spawn("position: [1, 2, 3]");

    const Player first = EffectManager::Play("burst", stage->GetTransform());
    EXPECT_TRUE(Near(first->GetTransform().GetChild(0).Position(), {1, 2, 3}));
    EXPECT_FALSE(EffectManager::Play("burst") || EffectManager::Play("missing"));

    // The first effect is attached to the stage and goes with it; the next Play succeeds only if
    // that gave back the single place.
    Engine::DestroyImmediate(stage);
    const Player second = EffectManager::Play("burst", {}, Engine::Vector3(4, 5, 6), {}, Engine::Vector3(2));
    EXPECT_TRUE(Near(second->GetTransform().GetChild(0).Position(), {4, 5, 6}));
    EXPECT_TRUE(Near(second->GetTransform().GetChild(0).LossyScale(), {2, 2, 2}));
    app.RunFrames(2);

    app.settings.isPlaying = false;
    EXPECT_THROW(EffectManager::Play("burst"), Kavo::Exceptions::PlayingOnlyException);
}

TEST_F(Effects, PauseContinueAndStopReachTheInstance) {
    const Player sparks = Play("effects: sparks.yaml"), pop = Play("effects: pop.yaml");
    const auto particles = sparks->GetComponentInChildren<Engine::ParticleSystem>();
    const auto animation = pop->GetComponentInChildren<Engine::Animation>();
    EXPECT_TRUE(sparks->Pause() && pop->Pause());
    // One second is longer than pop's whole track, so a pause that left its clock running would
    // have ended it.
    app.RunSeconds(1);
    EXPECT_TRUE(particles->IsPaused() && !animation->IsPlaying() && pop->IsRunning());
    EXPECT_TRUE(sparks->Continue() && pop->Continue());
    EXPECT_TRUE(particles->IsPlaying() && animation->IsPlaying());

    // At 60 particles a second about 18 are alive by now, which makes the count of 0 after the
    // stop meaningful.
    app.RunSeconds(0.3f);
    EXPECT_TRUE(sparks->Stop());
    EXPECT_FALSE(sparks->Stop());
    app.RunFrames(2);
    EXPECT_TRUE(IsPooled(sparks));
    EXPECT_EQ(particles->ParticleCount(), 0);
}

TEST_F(Effects, ALateCompletionDoesNotEndTheNextEffect) {
    const Player player = Play("effects: sparks.yaml, delay: 0.5");
    SceneObjectPool::ReturnToPool(player->GetSceneObject());
    ASSERT_EQ(Play("effects: sparks.yaml"), player);
    // The wait passes the 0.5 s delay of the abandoned effect, whose leftover work must not stop
    // the reused player.
    app.RunSeconds(1);
    EXPECT_TRUE(player->IsPlaying());
}

}  // namespace
