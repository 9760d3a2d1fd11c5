/*
 * Follows scene objects through their pool: created from a template, returned, reset and handed
 * out again, by hand or by a component that returns finished particle effects. A pool is found
 * through the template object or its name. The Diary component writes down the calls it receives,
 * which makes the reset visible, and Contains shows whether an object is back. Time-dependent
 * returns need the application to run.
 */
#include "framework/foundation/pooling/scene_object_pool.hpp"

#include "engine/physics/rigidbody.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"
#include "framework/foundation/module.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Pooling {
namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Pool = SceneObjectPool;

// Registers Returned as a message, since the pool reaches components by name and not through a
// virtual method.
struct Diary : Engine::Component {
    static void Describe(Engine::Type<Diary>& type) {
        type.Base<Component>().Message("OnReturnedToPool", &Diary::Returned);
    }

    void Awake() override { text += 'a'; }
    void Start() override { text += 's'; }
    void Returned() { text += 'r'; }

    std::string text;
};

class ScenePool : public testing::Test {
protected:
    // Content files name components by type, so Diary has to be registered before one is loaded.
    ScenePool() { app.Types().Add<Diary>(); }

    // Builds an effect from content. The doubled braces are literal ones to fmt, and settings
    // fills the last pair of single braces. With a duration of 0.1 and a lifetime of 1 the
    // particles are gone after about 1.1 seconds.
    Pool::Pooled Puff(std::string_view settings) {
        return app.Load<SceneObject>(fmt::format(
            "{{ParticleSystem: {{loop: false, duration: 0.1, lifetime: 1, bursts: [[0, 3]]}}, PoolParticleSystem: {}}}",
            settings));
    }

    Testing::TestApplication app{{RegisterFoundation}};
};

TEST_F(ScenePool, AReturnedObjectIsHandedOutAgainAsNew) {
    const auto ball =
        app.Load<SceneObject>("{name: Ball, position: [1, 2, 3], Diary: , Rigidbody: {useGravity: false}}");
    const auto first = Pool::Instantiate(ball, {}, Vector3(9));
    int returns = 0;
    Pool::RegisterOnReturned(first, [&returns] { ++returns; });
    first->GetComponent<Engine::Rigidbody>()->SetVelocity({1, 0, 0});
    app.RunFrames();
    // Returning twice succeeds and notifies the listener both times, yet the object is pooled
    // once: the second Instantiate below gives a different one.
    EXPECT_TRUE(Pool::ReturnToPool(first) && Pool::ReturnToPool(first) && Pool::Contains(first));
    EXPECT_EQ(returns, 2);

    EXPECT_EQ(Pool::Instantiate("Ball"), first);
    EXPECT_NE(Pool::Instantiate("Ball"), first);
    // On reuse the pool repeats Awake and Start within Instantiate, as no frame runs between the
    // two returns and this check.
    EXPECT_EQ(first->GetComponent<Diary>()->text, "asrras");
    // Position and velocity go back to the template's values, not to those of the first use at (9,
    // 9, 9).
    EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(first->GetComponent<Engine::Rigidbody>()->Velocity(), Vector3());
}

TEST_F(ScenePool, ListedPoolsAreFilledAtWake) {
    app.AddFile("Ball.yaml", "Diary:");
    // The template's file name gives the pool its name. Two objects are made in advance as
    // children of the pool, and the empty entry adds none.
    const auto pool = app.Spawn("SceneObjectPool: {poolObjects: [{template: Ball.yaml, preAllocationCount: 2}, {}]}");
    ASSERT_EQ(pool->Children().size(), 2u);
    // The newest child is handed out first.
    const Pool::Pooled last = pool->Children().back();
    EXPECT_EQ(Pool::Instantiate("Ball"), last);
}

TEST_F(ScenePool, APoolWhoseTemplateIsGoneAdoptsTheNextOne) {
    const auto old = SceneObject::Create("Row");
    const auto orphan = Pool::Instantiate(old);
    // Without its template the pool can neither create nor take back objects. Both calls fail with
    // an empty result and a logged error instead of throwing, until another object named Row takes
    // the old one's place.
    Engine::DestroyImmediate(old);
    EXPECT_FALSE(Pool::Instantiate("Row"));
    EXPECT_FALSE(Pool::ReturnToPool(orphan));
    EXPECT_TRUE(app.LoggedError("has no template"));
    EXPECT_TRUE(Pool::Instantiate(SceneObject::Create("Row")));
}

TEST_F(ScenePool, AnEffectReturnsWhenItEndsTimesOutOrLosesItsParent) {
    const auto parent = SceneObject::Create("parent");
    const auto ending = Pool::Instantiate(Puff("{}"));
    // With autoDestroy off, the end of the particles no longer matters and only the time limit of
    // 2 seconds returns the effect.
    const auto timed = Pool::Instantiate(Puff("{autoDestroy: false, timeOut: 2}"));
    const auto orphaned = Pool::Instantiate(Puff("{}"), parent);
    Extensions::SceneObjectExtension::Destroy(*parent);
    // At 0.5 seconds only the loss of the parent can have returned an effect. At 1.5 the particles
    // of the first have ended, and at 2.1 the time limit has passed.
    app.RunSeconds(0.5f);
    EXPECT_TRUE(Pool::Contains(orphaned) && !Pool::Contains(ending));
    app.RunSeconds(1);
    EXPECT_TRUE(Pool::Contains(ending) && !Pool::Contains(timed));
    app.RunSeconds(0.6f);
    EXPECT_TRUE(Pool::Contains(timed));
}

TEST_F(ScenePool, ADeactivatedEffectReturnsUnlessItIsEnabledAgainInTime) {
    const auto left = Pool::Instantiate(Puff("{}"));
    const auto taken = Pool::Instantiate(Puff("{}"));
    left->SetActive(false);
    taken->SetActive(false);
    // The return is put off until the next frame, so enabling the effect before then cancels it.
    taken->SetActive(true);
    app.RunFrames();
    EXPECT_TRUE(Pool::Contains(left));
    EXPECT_FALSE(Pool::Contains(taken));
}

}  // namespace
}  // namespace Kavo::Pooling
