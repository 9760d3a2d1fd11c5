/*
 * Follows the finds on the grounds: how they appear with the wall clock, are collected by a tap or
 * by themselves, and return after a load. Records say what lies where, and the scene objects are
 * built from them. The clock is set by hand for spawning, while collecting by itself runs on game
 * time. The last test is about plants that rustle when tapped.
 */
#include "game/world/collectibles/collectible.hpp"

#include "engine/time/wall_clock.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"
#include "tests/game/world/world_test.hpp"

namespace Nestwell {
namespace {

using Engine::DateTime;

class CollectibleTest : public WorldTest {
protected:
    static std::vector<Engine::Handle<Collectible>> Lying() { return Engine::FindComponents<Collectible>(); }

    bool Drop(Engine::Vector3 position, bool autoCollect) {
        return CollectiblesManager::SpawnCollectible(player, position, {}, FindAsset<ItemSettings>("coins"),
                                                     autoCollect);
    }
};

TEST_F(CollectibleTest, TheGroundsFillUpWithTheWallClockAndATapMakesRoom) {
    EXPECT_EQ(Lying().size(), 1u);
    // Just short of the next find, so nothing may be added yet.
    Engine::SetWallClock(DateTime::Now().AddSeconds(29));
    game.RunFrames();
    EXPECT_EQ(Lying().size(), 1u);

    Engine::SetWallClock(DateTime::Now().AddMinutes(10));
    game.RunFrames();
    ASSERT_EQ(Lying().size(), 5u);
    // Ten minutes fill the grounds up to five finds. The next one is then counted from now and not
    // from the missed times, or it would appear right after the tap.
    EXPECT_GT(game.Record().NextCollectibleSpawn(), DateTime::Now().AddSeconds(29));

    Testing::Tap(OnScreen(Lying().front()->GetTransform().Position()));
    EXPECT_EQ(Lying().size(), 4u);
    EXPECT_EQ(LocalPlayer::LoadRecord()->Credits(), 30);
    EXPECT_THAT(game.screens.messages, testing::ElementsAre("x3 coins"));
}

TEST(FewSpawnpointsTest, EvenCenturiesAreCaughtUpAtOnce) {
    Testing::SmallGame game;
    game.AddFile(
        "scenes/World.yaml",
        "objects: [{name: Finds, CollectiblesManager: {spawnpoints: [{position: [0, 0, 0]}, {position: [2, 0, 0]}]}}]");
    game.Start();
    // A default DateTime lies centuries back. One frame has to cope with that gap, stop at the two
    // spawn points and set the next time in the future.
    game.Record().SetNextCollectibleSpawn(DateTime());
    game.RunFrames();
    EXPECT_EQ(game.Record().Collectibles().size(), 2u);
    EXPECT_GT(game.Record().NextCollectibleSpawn(), DateTime::Now());
}

TEST_F(CollectibleTest, ALoadPutsEachBackOnceAtItsSpawnPointOrItsOwnPlace) {
    const auto found = game.Record().Collectibles().front();
    const Engine::Vector3 spawnpoint = found->Position();
    // Moves the record away from its spawn point. After the load the spawn point wins, whereas the
    // find dropped at (7, 0, 7) has none and keeps its own position.
    found->SetPosition({99, 0, 0});
    Drop({7, 0, 7}, false);
    Reload();
    // Initialising the world once more must not put the same finds down twice.
    player.InitializeWorld();

    ASSERT_EQ(Lying().size(), 2u);
    for (const auto& each : Lying()) {
        const bool hasSpawnpoint = each->GetCollectibleRecord()->SpawnpointSettingsId().has_value();
        EXPECT_TRUE(Near(each->GetTransform().Position(), hasSpawnpoint ? spawnpoint : Engine::Vector3(7, 0, 7)));
    }
}

TEST_F(CollectibleTest, OneThatCollectsItselfWaitsAnewAfterALoad) {
    Drop({}, true);
    game.RunSeconds(2);
    Reload();
    game.RunSeconds(2);
    // Four seconds have passed since the drop, but only two since the load, and the wait started
    // over with the load. At 3.1 seconds it is over and the coins are in.
    EXPECT_EQ(game.Record().Credits(), 0);
    game.RunSeconds(1.1f);
    EXPECT_EQ(game.Record().Credits(), 30);
    EXPECT_EQ(Lying().size(), 1u);
}

TEST_F(CollectibleTest, APlantRustlesWhereItIsTappedAndKeepsItsSize) {
    const auto plant =
        game.Spawn("{position: [0, 3, 0], SphereCollider: {radius: 1}, Foliage: {effect: templates/ring.yaml}}");
    const Engine::Transform& transform = plant->GetTransform();
    // The second tap comes while the plant is still moving from the first, so a size taken at that
    // moment as the normal one would show at the end.
    for (int tap = 0; tap < 2; ++tap) {
        Testing::Tap(OnScreen({0, 3, 0}));
        game.RunSeconds(0.1f);
        EXPECT_FALSE(Near(transform.LocalScale(), {1, 1, 1}));
    }
    // The effect appears where the tap met the sphere, one radius from its middle, and not at the
    // plant's own position.
    EXPECT_NEAR(Engine::Distance(Find("ring")->GetTransform().Position(), transform.Position()), 1, 0.1f);
    // Switched off in the middle of the movement, the plant has to be back at its normal size.
    plant->SetActive(false);
    game.RunFrames();
    EXPECT_TRUE(Near(transform.LocalScale(), {1, 1, 1}));
}

}  // namespace
}  // namespace Nestwell
