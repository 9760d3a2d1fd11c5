/*
 * Runs the player's operations on a started small game and checks what they return, what the
 * record holds, and which events and saves the journal noted. Take() empties the journal, so an
 * expected string covers only what came after the previous Take(), and an empty one means that a
 * refused operation announced and stored nothing. Load() reads the stored game back, which tells
 * saved changes from those made only in memory.
 */
#include "engine/time/wall_clock.hpp"
#include "game/model/game_settings.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/minigames/minigame_settings.hpp"
#include "game/world/upgrades/building_statemachine.hpp"
#include "tests/game/model/model_test.hpp"

namespace Nestwell {
namespace {

using PlayerTest = ModelTest;

constexpr int Most = std::numeric_limits<int>::max();

// The flag decides whether income counts for the day: 100 with true and 30 with false give 130
// credits, but only 30 earned.
TEST_F(PlayerTest, CreditsCountTowardsTheDayAndNeverOverflow) {
    player.AddCredits(100, true);
    player.AddCredits(30, false);
    EXPECT_EQ(journal.Take(), "record, save, record, save");
    EXPECT_FALSE(player.RemoveCredits(131));
    EXPECT_EQ(journal.Take(), "");
    EXPECT_TRUE(player.RemoveCredits(130));
    EXPECT_EQ(game.Record().DayCreditsEarned(), 30);
    EXPECT_EQ(game.Record().DayCreditsSpent(), 130);

    journal.Take();
    // SetCredits announces the change but does not save, unlike AddCredits.
    player.SetCredits(Most - 1);
    EXPECT_EQ(journal.Take(), "record");
    const auto hoard = game.NewItem("coins");
    hoard->SetCount(Most);
    // The sum is larger than an int can hold, so the balance has to stop at Most instead of
    // wrapping round.
    player.AddItem(hoard);
    EXPECT_EQ(game.Record().Credits(), Most);
}

TEST_F(PlayerTest, ItemsStackAndCoinsTurnIntoCredits) {
    player.AddItem(game.NewItem("coins"));
    EXPECT_EQ(game.Record().Credits(), 30);
    EXPECT_EQ(journal.Take(), "record, save");

    player.AddItem(game.NewItem("treat"));
    player.AddItem(game.NewItem("treat"));
    EXPECT_EQ(game.Record().Items().Count(), 1);
    EXPECT_EQ(player.GetNumberOfItems(FindAsset<ItemSettings>("treat")), 2);

    // Neither of these records is the stack.
    EXPECT_TRUE(player.RemoveItem(game.NewItem("treat")));
    EXPECT_TRUE(player.RemoveItem(game.NewItem("treat")));
    EXPECT_TRUE(game.Record().Items().IsEmpty());
    EXPECT_FALSE(player.RemoveItem(game.NewItem("treat")));
}

TEST_F(PlayerTest, AReferenceItemIsAnotherCountOfItsOriginEvenInALoop) {
    // The pack names no price, so the 5 comes from the treat it refers to; its own count of 5
    // decides how many treats arrive.
    const auto pack = game.Load<ItemSettings>(
        "{type: ItemSettings, id: pack, itemType: Reference, reference: items/treat.yaml, attributes: {count: 5}}");
    player.AddItem(std::make_shared<ItemRecord>(pack));
    EXPECT_EQ(pack->Price(), 5);
    EXPECT_EQ(player.GetNumberOfItems(FindAsset<ItemSettings>("treat")), 5);

    // Each file refers to the other, so following references to the end would never return. Both
    // have the price 7, so the answer is the same wherever the search stops.
    game.AddFile("a.yaml", "{type: ItemSettings, itemType: Reference, reference: b.yaml, attributes: {price: 7}}");
    game.AddFile("b.yaml", "{type: ItemSettings, itemType: Reference, reference: a.yaml, attributes: {price: 7}}");
    EXPECT_EQ(game.Service<Engine::Content>().Load<ItemSettings>("a.yaml")->Price(), 7);
}

TEST_F(PlayerTest, ChoresUseUpOnlyWhatSuitsAndSaveAroundTheChange) {
    const auto dog = MoveIn()->GetAnimal(0);
    const auto kennel = dog->Enclosure();
    player.AddItem(game.NewItem("cat-food"));
    journal.Take();
    EXPECT_FALSE(player.GiveFood(kennel));
    EXPECT_FALSE(player.GiveTreat(dog));
    EXPECT_FALSE(player.CleanEnclosure(kennel));
    EXPECT_EQ(journal.Take(), "");

    for (const char* item : {"dog-food", "dog-food", "treat"}) player.AddItem(game.NewItem(item));
    journal.Take();
    EXPECT_TRUE(player.GiveFood(kennel));
    // Refused although dog food is left; the count of 1 below shows that none was used up.
    EXPECT_FALSE(player.GiveFood(kennel));
    EXPECT_TRUE(player.GiveTreat(dog));
    EXPECT_EQ(journal.Take(), "item removed, save, food, save, item removed, save, treat, save");
    EXPECT_TRUE(kennel->UsedTreat());
    EXPECT_EQ(player.GetNumberOfItems(FindAsset<ItemSettings>("dog-food")), 1);
}

TEST_F(PlayerTest, CollectiblesAreLimitedAndCollectedOnce) {
    const auto drop = [&] {
        return std::make_shared<CollectibleRecord>(Engine::Vector3(), Engine::Quaternion(), game.NewItem("treat"),
                                                   false);
    };
    const auto first = drop();
    EXPECT_TRUE(player.AddCollectible(first));
    EXPECT_FALSE(player.AddCollectible(first));
    // Each drop is a new record, so only the limit can end this loop.
    while (player.AddCollectible(drop())) {
    }
    EXPECT_EQ(std::ssize(game.Record().Collectibles()), GameSettings::MaxCollectiblesSpawn());

    journal.Take();
    EXPECT_TRUE(player.Collect(first));
    EXPECT_FALSE(player.Collect(first));
    EXPECT_EQ(journal.Take(), "item added, save");
}

TEST_F(PlayerTest, AnUpgradeIsPaidOnce) {
    const auto kennel = game.Building("kennel");
    const auto level = kennel->GetUpgradeState(1, true);
    player.SetCredits(99);
    EXPECT_EQ(player.UpgradeBuilding(kennel, level), UpgradeError::NotEnoughCredits);
    player.SetCredits(100);
    journal.Take();
    EXPECT_EQ(player.UpgradeBuilding(kennel, level), UpgradeError::None);
    // The first upgrade took all 100 credits, so both reasons apply and are joined as flags. A
    // level of another building reports only that, even with no credits.
    EXPECT_EQ(player.UpgradeBuilding(kennel, level), UpgradeError::NotEnoughCredits | UpgradeError::AlreadyUpgraded);
    EXPECT_EQ(player.UpgradeBuilding(game.Building("cattery"), level), UpgradeError::UpgradeNotAvailable);
    EXPECT_EQ(journal.Take(), "record, upgrade, save");
    EXPECT_EQ(game.Record().Credits(), 0);
}

TEST_F(PlayerTest, UnlockingWithNoGameRunningChangesTheStoredGame) {
    player.Shutdown();
    player.UnlockBuildings(AnimalType::Cat | AnimalType::Duck);
    // The record in memory keeps its old value; the unlock went into the stored game and shows
    // after Load(). Duck, asked for as well, does not get in.
    EXPECT_EQ(game.Record().UnlockedAnimalTypes(), AnimalType::Dog);
    player.Load();
    EXPECT_EQ(game.Record().UnlockedAnimalTypes(), AnimalType::Dog | AnimalType::Cat);
    EXPECT_THAT(game.Record().NewAnimalTypes(), testing::ElementsAre(AnimalType::Cat));
}

TEST_F(PlayerTest, LoadingDropsWhatWasNotSavedAndEachMinigameSavesOnceAtEitherEnd) {
    player.AddCredits(5, false);
    player.SetCredits(99);
    journal.Take();
    player.Load();
    player.Shutdown();
    player.Shutdown();
    player.Load();
    // Load() shuts a running game down first. The second Shutdown() finds nothing to do, and the
    // last Load() only has to start.
    EXPECT_EQ(journal.Take(), "shutdown, initialized, shutdown, initialized");
    EXPECT_EQ(game.Record().Credits(), 5);

    const auto care = FindAsset<MinigameSettings>("care");
    MinigameRuntimeManager::StartMinigame(care, game.Enclosure("kennel")->Controller());
    MinigameRuntimeManager::StopMinigame(care);
    EXPECT_EQ(journal.Take(), "save, save");
}

TEST_F(PlayerTest, TheWheelAndTheVideosFollowTheWallClock) {
    using Engine::TimeSpan;
    EXPECT_LE(player.RemainingDailySpinWaitingTime(), TimeSpan());
    player.OnDailySpin();
    player.ReduceSpinTime(TimeSpan::FromSeconds(20));
    player.Load();
    // A spin starts a wait of 120 seconds, and 20 were taken off. The wait is still right after
    // Load(), so both steps were stored.
    EXPECT_EQ(player.RemainingDailySpinWaitingTime(), TimeSpan::FromSeconds(100));

    player.InstantVideoPlayed();
    EXPECT_FALSE(player.CanWatchInstantVideo(1));
    // The jump comes last because it would also end the wait for the wheel.
    Engine::SetWallClock(Engine::DateTime::Now().AddYears(1));
    EXPECT_TRUE(player.CanWatchInstantVideo(1));
}

}  // namespace
}  // namespace Nestwell
