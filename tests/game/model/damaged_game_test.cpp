/*
 * Feeds broken saved games to the loader and checks that each is either refused with an error or
 * good enough to play on. One test saves records with a null in them; the other damages a sound
 * file at random, in 500 rounds for each of 40 seeds.
 */
#include "engine/storage/files.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "tests/support/damage.hpp"
#include "tests/support/small_game.hpp"

namespace Nestwell {
namespace {

using Kavo::Platform::PreferenceStoreManager;

TEST(DamagedSavedGame, IsRefusedWhenARecordThatTheGameFollowsIsNull) {
    Testing::SmallGame game;
    const auto empty = std::make_shared<CollectibleRecord>(Engine::Vector3(), Engine::Quaternion(), nullptr, false);
    // Both kinds of null are tried: a collectible that lacks one of its parts, and no collectible
    // at all.
    for (const auto& collectible : {empty, std::shared_ptr<CollectibleRecord>()}) {
        PlayerRecord record(0);
        ASSERT_TRUE(record.AddCollectible(collectible));
        EXPECT_FALSE(PlayerRecord::FromByteArray(record.ToByteArray()));
        EXPECT_TRUE(game.LoggedError("a required record is absent"));
    }
}

class DamagedSavedGames : public testing::TestWithParam<int> {};

TEST_P(DamagedSavedGames, LoadOrAreKeptAsideWithAnError) {
    const std::string sound = Engine::Files::Read(NESTWELL_SOURCE_DIR "/tests/fixtures/saved_game.bin").value();
    const Testing::MemoryWatch memory;
    // The seed is the test's parameter, so a failing round can be repeated.
    Engine::RandomGenerator random(GetParam());
    Testing::SmallGame game;
    game.Start();
    int loaded = 0;
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE(round);
        // Removed in each round, so that a copy found below is this round's own.
        PreferenceStoreManager::DeleteKey("PlayerRecord.Unreadable");
        const std::string text = Engine::ToBase64(Engine::AsBytes(Testing::Damaged(sound, random)));
        PreferenceStoreManager::SetString("PlayerRecord", text);
        if (text.empty()) continue;
        const auto record = LocalPlayer::LoadRecord();
        if (const std::vector<std::string> errors = game.TakeErrors(); !errors.empty()) {
            // A refusal must not come from memory running out, as it could if a damaged length
            // were believed.
            ASSERT_FALSE(std::ranges::any_of(errors, Testing::IsAllocationFailure)) << errors.front();
            ASSERT_TRUE(PreferenceStoreManager::GetString("PlayerRecord.Unreadable") == text);
            // Dropped here, or the check for warnings below could trip over them in a later round.
            game.TakeWarnings();
            continue;
        }

        ASSERT_FALSE(game.Logged(Engine::LogLevel::Warning, "PlayerRecord.Unreadable"));
        // Loading alone proves little: the record is played for a moment and through a change of
        // day, so that errors show which only come with use.
        game.player.Shutdown();
        game.player.Initialize(*record);
        game.RunFrames();
        game.Record().OnDayCycled();
        ASSERT_THAT(game.TakeErrors(), testing::IsEmpty());
        ++loaded;
    }
    // Were every round refused, the part that plays on would never have run.
    EXPECT_GT(loaded, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeded, DamagedSavedGames, testing::Range(0, 40));

}  // namespace
}  // namespace Nestwell
