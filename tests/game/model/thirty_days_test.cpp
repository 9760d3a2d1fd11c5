/*
 * Plays thirty days in a row against one data folder, with a shutdown and a load of the player
 * after each day. Keeper acts through LocalPlayer and adds up rewards and costs on its own, so a
 * credit that the record loses, or books twice, shows as a difference the same day. Weak pointers
 * taken before the day tell whether the old record tree has gone after the load. The last record
 * is then compared byte for byte with what a second game reads from the folder.
 */
#include "engine/time/wall_clock.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "game/world/upgrades/building_statemachine.hpp"
#include "tests/game/model/model_test.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Nestwell {
namespace {

// Plays as a diligent child would, and keeps its own account of the credits.
class Keeper {
public:
    explicit Keeper(Testing::SmallGame& game) : game(game), player(game.player) {}

    void PlayDay() {
        QuestManager::StartQuestChain(player, 0);
        Collect();
        for (const auto& building : game.Record().Buildings().ToArray()) {
            building->ForEachEnclosure([this](const auto& enclosure) { CareFor(enclosure); });
            Improve(building);
        }
        game.Record().Quests().ForEach([this](const auto& quest) { FinishIfDone(quest); });
        // Bought after the rounds, so this treat is there for GiveTreat on the next day at the
        // earliest.
        if (credits > 50) Buy(FindAsset<ItemSettings>("treat"));
        Engine::SetWallClock(Engine::DateTime::Now().AddMinutes(1));
        Sleep();
    }

    int credits = 0;
    int staysPaid = 0;
    int questsFinished = 0;

private:
    void Collect() {
        // Loops over a copy, so that the record's own list may change while its entries are
        // collected.
        for (const auto& collectible : std::vector(game.Record().Collectibles())) {
            if (player.Collect(collectible)) credits += 30;
        }
    }

    void Buy(Engine::Handle<ItemSettings> item) {
        if (!player.RemoveCredits(item->Price())) return;
        credits -= item->Price();
        player.AddItem(std::make_shared<ItemRecord>(item));
    }

    void CareFor(const std::shared_ptr<EnclosureRecord>& enclosure) {
        player.CleanEnclosure(enclosure);
        // An empty enclosure is only cleaned: GetAnimal(0) below needs a guest, and food would be
        // bought for nobody.
        if (enclosure->IsEmpty()) return;
        Buy(enclosure->GetBuildingRecord()->Settings()->FoodItem());
        player.GiveFood(enclosure);
        player.GiveWater(enclosure);
        player.GiveTreat(enclosure->GetAnimal(0));
        player.AddRemoveSatisfaction(enclosure, 1);
    }

    void Improve(const std::shared_ptr<BuildingRecord>& building) {
        if (credits < 250) return;
        if (!building->IsUnlocked()) {
            player.RemoveCredits(building->Settings()->UnlockCosts());
            player.UnlockBuildings(building->Settings()->GetAnimalType());
            credits -= building->Settings()->UnlockCosts();
        } else if (const auto next = building->GetUpgradeState(building->GetCurrentLevel() + 1, true)) {
            // No RemoveCredits here, unlike for the unlocking above: UpgradeBuilding takes the
            // costs itself, and only the tally has to follow.
            EXPECT_EQ(player.UpgradeBuilding(building, next), UpgradeError::None);
            credits -= next->Costs();
        }
    }

    void FinishIfDone(const std::shared_ptr<QuestRecord>& quest) {
        if (!quest->GetIsSucceeded() || !player.FinishQuest(quest)) return;
        credits += quest->Settings()->RewardCredits();
        ++questsFinished;
    }

    void Sleep() {
        // A failed ASSERT leaves only Sleep, not the test that called it.
        ASSERT_EQ(player.TryCycleDay(), CycleDayError::None);
        while (!game.screens.dialogs.empty()) {
            // Read before Close, since the loop may find another dialog in front afterwards.
            const bool isNight = game.screens.OpenDialog() == "NightFalls";
            if (game.screens.OpenDialog() == "MissionFinish") {
                credits += game.screens.dialogs.front().mission->GetReward();
                ++staysPaid;
            }
            // Passes false when Days() is 7, 14, 21 or 28, and true on the other days.
            game.screens.Close(game.Record().Days() % 7 != 0);
            game.RunSeconds(isNight ? 2.1f : 0.05f);
        }
    }

    Testing::SmallGame& game;
    LocalPlayer& player;
};

std::vector<std::weak_ptr<void>> RecordsOf(const std::shared_ptr<PlayerRecord>& root) {
    // Weak, so that the list itself keeps no record alive. Enclosures are reached through their
    // buildings further down.
    std::vector<std::weak_ptr<void>> records{root};
    const auto add = [&](const auto& list) { records.insert(records.end(), list.begin(), list.end()); };
    add(root->Animals());
    add(root->Buildings());
    add(root->Collectibles());
    add(root->Items());
    add(root->Missions());
    add(root->Quests());
    add(root->Tutorials());
    for (const auto& building : root->Buildings()) {
        building->ForEachEnclosure([&](const auto& enclosure) { records.emplace_back(enclosure); });
    }
    return records;
}

void ExpectEveryGuestAtHome(PlayerRecord& record) {
    std::size_t guests = 0;
    for (const auto& stay : record.Missions()) {
        guests += stay->Animals().size();
        EXPECT_EQ(stay->Enclosure()->Animals().size(), stay->Animals().size());
        stay->ForEachAnimal([&](const auto& guest) { EXPECT_EQ(guest->Enclosure(), stay->Enclosure()); });
    }
    // Equal totals mean that no animal is left in the record, and no agent in the scene, without a
    // stay.
    EXPECT_EQ(record.Animals().ToArray().size(), guests);
    EXPECT_EQ(Engine::FindComponents<AbstractAnimalAgent>().size(), guests);
}

TEST(ThirtyDaysTest, AGameThatIsReloadedEveryDayGrowsAndLeaksNothing) {
    const Testing::TemporaryFolder folder;
    Engine::Bytes lastEvening;
    {
        Testing::SmallGame game({.dataFolder = folder.Path()});
        game.Start();
        game.Record().Tutorials().LoadOrCreateRecord("first-day")->SetTrigger("Next");
        game.RunFrames();
        QuestManager::StartAllQuestChains(game.player);
        Keeper keeper(game);
        for (int day = 1; day <= 30; ++day) {
            SCOPED_TRACE(day);
            ASSERT_EQ(game.Record().Days(), day);
            // Must be taken before the load, while the records of this day are still the current
            // ones; after it each pointer has to be expired.
            const auto yesterday = RecordsOf(game.player.Record());
            keeper.PlayDay();

            game.player.Shutdown();
            game.player.Load();
            game.RunFrames(2);
            ASSERT_EQ(game.Record().Credits(), keeper.credits);
            ExpectEveryGuestAtHome(game.Record());
            EXPECT_TRUE(std::ranges::all_of(yesterday, &std::weak_ptr<void>::expired));
        }
        EXPECT_GE(keeper.staysPaid, 15);
        EXPECT_GE(keeper.questsFinished, 5);
        EXPECT_TRUE(game.Building("cattery")->IsUnlocked());
        EXPECT_EQ(game.Building("kennel")->GetCurrentLevel(), 2);
        EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty());
        lastEvening = LocalPlayer::LoadRecord()->ToByteArray();
    }

    // The first game is gone by now, and the folder, declared before it, still exists.
    const Testing::SmallGame nextStart({.dataFolder = folder.Path()});
    EXPECT_TRUE(LocalPlayer::LoadRecord()->ToByteArray() == lastEvening);
}

}  // namespace
}  // namespace Nestwell
