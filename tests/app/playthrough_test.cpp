#include <set>

#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/minigames/minigame_settings.hpp"
#include "tests/app/keeper.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {
namespace {

// What the player has and what the guests need, in words that a failing test can show.
std::vector<std::string> DescribeHouse() {
    PlayerRecord& record = Keeper::Record();
    std::vector<std::string> lines{fmt::format("day {}, {} credits", record.Days(), record.Credits())};
    for (const auto& item : record.Items())
        lines.push_back(fmt::format("{} {}", item->Count(), item->ItemSettingsId()));
    for (const auto& house : record.Buildings()) {
        lines.push_back(fmt::format("{}: level {}", house->Settings()->Id(), house->GetCurrentLevel()));
    }
    for (const auto& quest : record.Quests()) {
        const auto goal = quest->TryGetGoalRecord(quest->Settings()->Goals().front());
        lines.push_back(fmt::format("{}: {}", quest->Settings()->Id(), goal->Progress()));
    }
    for (const auto& stay : record.Missions()) {
        const Keeper::Pen pen = stay->Enclosure();
        lines.push_back(fmt::format("{} in {}: {} days left, mood {}, food {}, water {}, dirt {}, in sight {}",
                                    stay->GetLocalizedAnimalNames(), pen->EnclosureSettingId(), stay->DaysLeft(),
                                    stay->AverageSatisfaction(), pen->FoodBowlState() != BowlState::Empty,
                                    pen->WaterBowlState() != BowlState::Empty, pen->IsDirty(),
                                    static_cast<bool>(stay->GetAnimal(0)->Agent())));
    }
    return lines;
}

class Playthrough : public testing::Test {
protected:
    void SetUp() override {
        Start();
        game->FollowTutorial();
        keeper->ReturnToDisplay();
    }

    void TearDown() override { EXPECT_THAT(game->TakeWarnings(), testing::IsEmpty()); }

    void Start() {
        game.emplace(Engine::ApplicationSettings{.dataFolder = store.Path()});
        keeper.emplace(*game);
        game->Tap("MainMenu/Play");
        game->WaitUntilGone("MainMenu");
    }

    static Keeper::Pen OccupiedPen() { return Keeper::Record().Missions().ToArray().at(0)->Enclosure(); }

    // Opens the dialog three times, to leave it by its button, by a tap beside it and by the back key.
    void ExpectEveryWayOut(const std::string& opener, const std::string& dialog) {
        const std::string close = "Dialogs/" + dialog + "/Close";
        const std::function<void()> waysOut[] = {[&] { game->Tap(close); },
                                                 [] {
                                                     Testing::Tap({4, 4});
                                                 },
                                                 [&] { game->PressBackKey(); }};
        for (const auto& leave : waysOut) {
            game->Tap(opener);
            game->WaitFor(close);
            leave();
            game->WaitUntilGone(close);
        }
        game->WaitFor(opener);
    }

    Testing::TemporaryFolder store;
    std::optional<Testing::Driver> game;
    std::optional<Keeper> keeper;
};

TEST_F(Playthrough, AfterAWholeDayAndARestartEverythingIsAsItWas) {
    const Keeper::Pen pen = OccupiedPen();
    keeper->Open(pen);
    keeper->DoChores(pen);
    keeper->Pet(pen);
    const int credits = Keeper::Record().Credits();
    keeper->Buy("Food");
    EXPECT_EQ(Keeper::Record().Credits(), credits - pen->Settings()->FoodItem()->Price());
    keeper->ReturnToDisplay();

    const auto stay = pen->GetAnimal(0)->Mission();
    while (stay->DaysLeft() > 0) {
        keeper->DoAllChores();
        keeper->EndDay();
    }
    keeper->DoAllChores();
    const int unpaid = Keeper::Record().Credits();
    keeper->EndDay();
    EXPECT_GE(Keeper::Record().Credits(), unpaid + stay->GetReward());

    // Only a guest who stays overnight leaves something for the brush.
    Keeper::Pen dirty;
    while (!(dirty = Keeper::Record().Buildings().FindFirstEnclosure(&EnclosureRecord::IsDirty))) {
        ASSERT_LT(Keeper::Record().Days(), 10);
        keeper->DoAllChores();
        keeper->EndDay();
    }
    keeper->Open(dirty);
    keeper->DoChores(dirty);
    keeper->ReturnToDisplay();
    const std::vector<std::string> before = DescribeHouse();
    game->Tap("HUD/Home");
    game->WaitFor("MainMenu/Play");
    TearDown();
    Start();
    keeper->ReturnToDisplay();
    EXPECT_EQ(DescribeHouse(), before);
}

TEST_F(Playthrough, EveryDialogThatThePlayerOpensHasThreeWaysOut) {
    ExpectEveryWayOut("HUD/Quests", "Quests");
    ExpectEveryWayOut("HUD/Wheel", "PrizeWheel");
    game->PanTo("World/Cat");
    ExpectEveryWayOut("World/Cat/Left", "Unlock");

    keeper->Open(OccupiedPen());
    ExpectEveryWayOut("Care/Quests", "Quests");
    ExpectEveryWayOut("Care/Upgrade", "Upgrade");
    ExpectEveryWayOut("Care/Food/Buy", "Shop");
    ExpectEveryWayOut("Care/Treat/Buy", "Shop");

    game->PressBackKey();
    game->WaitFor("HUD/Home");
    game->PressBackKey();
    ExpectEveryWayOut("MainMenu/Options", "Options");
}

using LongPlaythrough = Playthrough;

TEST_F(LongPlaythrough, EverythingIsBuiltWithinEightyDays) {
    const auto finished = std::make_shared<std::set<std::string>>();
    MinigameRuntimeManager::OnMinigameStarted().Add([finished](auto minigame) {
        minigame->OnFinished.Add([finished](auto self) { finished->insert(self->MinigameSettingsInstance()->Id()); });
    });

    while (Keeper::NextToBuild() && Keeper::Record().Days() <= 80) {
        keeper->SeeToTheHouse();
        keeper->LookAfterGuests();
        keeper->EndDay();
    }
    RecordProperty("days", Keeper::Record().Days());

    EXPECT_FALSE(Keeper::NextToBuild());
    EXPECT_EQ(Keeper::Record().Buildings().Count(), 8);
    EXPECT_THAT(*finished, testing::UnorderedElementsAre("enclosure-care", "petting", "shower", "cat-care"));
    for (int chain = 0; chain < QuestDatabase::GetNumberOfQuestChains(); ++chain) {
        EXPECT_GT(Keeper::Record().Quests().GetQuestCycles(QuestDatabase::GetQuestAt(chain, 0)), 0) << chain;
    }
}

// Takes every guest, spends every credit at once and picks up a find only when a guest would go hungry otherwise.
TEST_F(LongPlaythrough, ASpendthriftWhoNeverLooksRoundStillEndsEveryDay) {
    const auto cannotFeed = [](const Keeper::Pen& pen) {
        const auto food = pen->Settings()->FoodItem();
        return !pen->IsEmpty() && LocalPlayer::Instance().GetNumberOfItems(food) == 0 &&
               !Keeper::Record().CanAfford(food->Price());
    };
    int brokeDays = 0;
    while (Keeper::Record().Days() <= 30) {
        keeper->SpendEverything();
        if (Keeper::Record().Buildings().FindFirstEnclosure(cannotFeed)) ++brokeDays;
        keeper->DoAllChores();
        keeper->EndDay();
    }
    EXPECT_GE(brokeDays, 10);
}

}  // namespace
}  // namespace Nestwell
