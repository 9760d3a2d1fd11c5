/*
 * Plays whole days of the game through its own screens and checks that nothing is lost when it
 * stops, that dialogs can be left and that long games reach their end. A driver runs the game on a
 * temporary store, and a keeper made from that driver carries out the player's chores, purchases
 * and days. The restart and kill tests put the state into words with DescribeHouse, end the game,
 * start another on the same store and compare the two descriptions. Records belong to the running
 * game, so after a restart a pen has to be looked up again by its id.
 */
#include <set>

#include "engine/storage/preference_store.hpp"
#include "engine/ui/image.hpp"
#include "game/model/game_settings.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/minigames/minigame_settings.hpp"
#include "tests/app/keeper.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {
namespace {

namespace fs = std::filesystem;

// What the player has and what the guests need, in words that a failing test can show.
std::vector<std::string> DescribeHouse() {
    // The restart and kill tests compare these lines as a whole, so a value takes part in the
    // comparison once it has a place here. The first line is there even in an empty house, which
    // KillAtTheEndOf relies on.
    PlayerRecord& record = Keeper::Record();
    std::vector<std::string> lines{fmt::format("day {}, {} credits", record.Days(), record.Credits())};
    for (const auto& item : record.Items())
        lines.push_back(fmt::format("{} {}", item->Count(), item->ItemSettingsId()));
    for (const auto& house : record.Buildings()) {
        lines.push_back(fmt::format("{}: level {}", house->Settings()->Id(), house->GetCurrentLevel()));
    }
    for (const auto& quest : record.Quests()) {
        // A quest is described by the first of its goals, so it needs at least one.
        const auto goal = quest->TryGetGoalRecord(quest->Settings()->Goals().front());
        lines.push_back(fmt::format("{}: {}", quest->Settings()->Id(), goal->Progress()));
    }
    for (const auto& stay : record.Missions()) {
        const Keeper::Pen pen = stay->Enclosure();
        // Bowls count as empty or not, and the agent as present or not. The agent's address would
        // differ from one run to the next and make equal houses look different.
        lines.push_back(fmt::format("{} in {}: {} days left, mood {}, food {}, water {}, dirt {}, in sight {}",
                                    stay->GetLocalizedAnimalNames(), pen->EnclosureSettingId(), stay->DaysLeft(),
                                    stay->AverageSatisfaction(), pen->FoodBowlState() != BowlState::Empty,
                                    pen->WaterBowlState() != BowlState::Empty, pen->IsDirty(),
                                    static_cast<bool>(stay->GetAnimal(0)->Agent())));
        lines.push_back(
            fmt::format("  treat {}, cuddle {}, pampered {}", pen->UsedTreat(), pen->PetAnimal(), pen->Pampered()));
        for (const auto& guest : pen->Guests()) {
            lines.push_back(fmt::format("  {}: satisfaction {}", guest->RawName(), guest->Satisfaction()));
        }
    }
    return lines;
}

// Holds one game at a time along with its store, which outlives it, so that a test can end the
// game and go on in another.
class Playthrough : public testing::Test {
protected:
    // Start comes first because it fills the two optionals that the other calls use. The tutorial
    // is followed here and not in Start, so a game that resumes from the store goes straight on to
    // the display.
    void SetUp() override {
        Start();
        game->FollowTutorial();
        keeper->ReturnToDisplay();
    }

    // Asks the driver that is running now. A test that replaces the driver calls this by hand
    // beforehand to have the earlier one checked too.
    void TearDown() override { EXPECT_THAT(game->TakeWarnings(), testing::IsEmpty()); }

    void Start() {
        // emplace destroys the driver it holds before it builds the next, so two of them never
        // share the store.
        game.emplace(Engine::ApplicationSettings{.dataFolder = store.Path()});
        keeper.emplace(*game);
        game->Tap("MainMenu/Play");
        game->WaitUntilGone("MainMenu");
    }

    // Runs a step of play and then kills the game at the last frame in which the step changed the house, a moment
    // after that frame's save: the game resumes from what the store's writer had put on disk by then.
    void KillAtTheEndOf(const std::function<void()>& step) {
        // The handler keeps a bare pointer to this list, so the list must outlive the handler's
        // last call. The driver that makes those calls is destroyed below, before the list goes
        // out of scope.
        const auto seen = std::make_shared<std::vector<std::string>>();
        const auto keepWhatAKillLeaves = [this, last = seen.get()] {
            std::vector<std::string> now = DescribeHouse();
            // Frames that change nothing leave the copy alone. If a step changes the house in its
            // third frame and runs for ten, the copy stays as the third frame left it.
            if (now == *last) return;
            *last = std::move(now);
            // Without this wait the files could be copied before the frame's save has reached the
            // disk, and the comparison would fail by chance.
            Engine::Preferences().WaitForWriter();
            ReplaceFiles(killed.Path(), store.Path());
        };
        // The list is still empty and a description never is, so this call takes a copy in any
        // case. It clears out the files of an earlier kill and gives a step that changes nothing a
        // state to resume from.
        keepWhatAKillLeaves();
        game->On(Engine::Phase::EndOfFrame).Add(seen, keepWhatAKillLeaves);
        step();
        const std::vector<std::string> before = *seen;
        // The keeper works on the driver and goes first. Whatever the driver may still write while
        // it is destroyed is replaced by the copy on the next line but one, so an orderly end
        // can't hide a loss.
        keeper.reset();
        game.reset();
        ReplaceFiles(store.Path(), killed.Path());
        Start();
        keeper->ReturnToDisplay();
        EXPECT_EQ(DescribeHouse(), before);
    }

    static void ReplaceFiles(const fs::path& folder, const fs::path& with) {
        // The folder is emptied first, since copying alone would leave behind files that the other
        // folder doesn't have. The folder itself stays and must exist.
        for (const auto& file : fs::directory_iterator(folder)) fs::remove_all(file);
        fs::copy(with, folder, fs::copy_options::recursive);
    }

    static Keeper::Pen PenCalled(const std::string& id) {
        return Keeper::Record().Buildings().FindFirstEnclosure(
            [&](const auto& pen) { return pen->EnclosureSettingId() == id; });
    }

    // The care screen's face for the mood of the pen's guests.
    static void ExpectTheFaceToShow(const Keeper::Pen& pen) {
        const auto face = Testing::Thing("Care/Guests/Mood").Find()->GetComponent<Engine::Image>();
        EXPECT_EQ(face->GetSprite(), GameSettings::GetSatisfactionIcon(pen->GetAverageSatisfaction()))
            << "mood " << pen->GetAverageSatisfaction();
    }

    static Keeper::Pen OccupiedPen() { return Keeper::Record().Missions().ToArray().at(0)->Enclosure(); }

    // Opens the dialog three times, to leave it by its button, by a tap beside it and by the back key.
    void ExpectEveryWayOut(const std::string& opener, const std::string& dialog) {
        // "Quests" gives "Dialogs/Quests/Close", which serves both as the button to tap and as the
        // sign that the dialog is open or gone.
        const std::string close = "Dialogs/" + dialog + "/Close";
        const std::function<void()> waysOut[] = {[&] { game->Tap(close); },
                                                 [] {
                                                     Testing::Tap({4, 4});
                                                 },
                                                 [&] { game->PressBackKey(); }};
        // Each round taps the opener anew, so a way out that led to another screen would fail in
        // the next round.
        for (const auto& leave : waysOut) {
            game->Tap(opener);
            game->WaitFor(close);
            leave();
            game->WaitUntilGone(close);
        }
        // No round follows the back key, so its return to the opener is checked here.
        game->WaitFor(opener);
    }

    Testing::TemporaryFolder store;
    // What a kill leaves of the store.
    Testing::TemporaryFolder killed;
    // Members are destroyed in reverse order: the keeper before the driver it uses, and both
    // before the folders.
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
    // The last day is played outside the loop to read the credits after its chores. What the
    // chores cost or earn then stays out of the comparison, and the bound leaves room for other
    // income.
    keeper->DoAllChores();
    const int unpaid = Keeper::Record().Credits();
    keeper->EndDay();
    EXPECT_GE(Keeper::Record().Credits(), unpaid + stay->GetReward());

    // Only a guest who stays overnight leaves something for the brush.
    Keeper::Pen dirty;
    // The assignment keeps the pen that ends the loop. If none is dirty by day 10, the test fails
    // instead of playing on.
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
    // Start replaces the driver, so the warnings of the first game are checked now; those of the
    // second are checked when the test ends.
    TearDown();
    Start();
    keeper->ReturnToDisplay();
    EXPECT_EQ(DescribeHouse(), before);
}

// Each step begins and ends on the pen's care screen, and the care screen opens again after each kill.
TEST_F(Playthrough, AKillJustAfterAnyCareOrPurchaseLosesNothingOfIt) {
    keeper->DoAllChores();
    keeper->EndDay();
    keeper->ReturnToDisplay();
    const Keeper::Pen newcomer = Keeper::Record().Buildings().FindFirstEnclosure(
        [](const auto& pen) { return !pen->IsEmpty() && pen->GetAverageSatisfaction() == 1; });
    ASSERT_TRUE(newcomer);
    // The id is a copy of its own and stays usable after each kill, when the pen's record must be
    // found afresh.
    const std::string id = newcomer->EnclosureSettingId();

    // Up to the greatest mood, so that every pastime but the last shows a point lost.
    const std::pair<std::string_view, std::function<void(const Keeper::Pen&)>> steps[] = {
        {"buying food", [&](const auto&) { keeper->Buy("Food"); }},
        {"buying a treat", [&](const auto&) { keeper->Buy("Treat"); }},
        {"the chores", [&](const auto& pen) { keeper->DoChores(pen); }},
        {"a treat", [&](const auto& pen) { keeper->GiveTreat(pen); }},
        {"a play", [&](const auto& pen) { keeper->PlayWithToy(pen); }},
        {"a cuddle", [&](const auto& pen) { keeper->Pet(pen); }},
        {"a wash", [&](const auto& pen) { keeper->Groom(pen); }}};
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        // The kill before left the game at the display. The face is checked here for the resumed
        // mood, and inside the step for the changed one.
        keeper->Open(PenCalled(id));
        ExpectTheFaceToShow(PenCalled(id));
        KillAtTheEndOf([&] {
            step(PenCalled(id));
            ExpectTheFaceToShow(PenCalled(id));
        });
    }
    keeper->Open(PenCalled(id));
    ExpectTheFaceToShow(PenCalled(id));
    EXPECT_EQ(PenCalled(id)->GetAverageSatisfaction(), AnimalAttributes::MaxSatisfaction);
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

    // The back key leads from the care screen to the display, and from there to the main menu.
    game->PressBackKey();
    game->WaitFor("HUD/Home");
    game->PressBackKey();
    ExpectEveryWayOut("MainMenu/Options", "Options");
}

using LongPlaythrough = Playthrough;

TEST_F(LongPlaythrough, EverythingIsBuiltWithinEightyDays) {
    // Both handlers share ownership of the set, so it lives on while either of them does, even
    // after the test's body has returned.
    const auto finished = std::make_shared<std::set<std::string>>();
    MinigameRuntimeManager::OnMinigameStarted().Add([finished](auto minigame) {
        minigame->OnFinished.Add([finished](auto self) { finished->insert(self->MinigameSettingsInstance()->Id()); });
    });

    // Day 80 is still played. The loop also ends when the days run out, so the check after it
    // tells a finished house from a late one.
    while (Keeper::NextToBuild() && Keeper::Record().Days() <= 80) {
        keeper->SeeToTheHouse();
        keeper->LookAfterGuests();
        keeper->EndDay();
    }
    RecordProperty("days", Keeper::Record().Days());

    EXPECT_FALSE(Keeper::NextToBuild());
    EXPECT_EQ(Keeper::Record().Buildings().Count(), 8);
    // The match is exact: a minigame missing from the set fails, and so does an unlisted one.
    // Finishing one twice adds nothing.
    EXPECT_THAT(*finished, testing::UnorderedElementsAre("enclosure-care", "petting", "shower", "cat-care"));
    for (int chain = 0; chain < QuestDatabase::GetNumberOfQuestChains(); ++chain) {
        EXPECT_GT(Keeper::Record().Quests().GetQuestCycles(QuestDatabase::GetQuestAt(chain, 0)), 0) << chain;
    }
}

// Takes every guest, spends every credit at once and picks up a find only when a guest would go hungry otherwise.
TEST_F(LongPlaythrough, ASpendthriftWhoNeverLooksRoundStillEndsEveryDay) {
    // True for a pen with guests when there is neither a portion of their food in stock nor the
    // credits for one.
    const auto cannotFeed = [](const Keeper::Pen& pen) {
        const auto food = pen->Settings()->FoodItem();
        return !pen->IsEmpty() && LocalPlayer::Instance().GetNumberOfItems(food) == 0 &&
               !Keeper::Record().CanAfford(food->Price());
    };
    int brokeDays = 0;
    while (Keeper::Record().Days() <= 30) {
        keeper->SpendEverything();
        // Counted between the spending and the chores, as the chores may change stock and credits.
        // A day counts once, however many pens lack food.
        if (Keeper::Record().Buildings().FindFirstEnclosure(cannotFeed)) ++brokeDays;
        keeper->DoAllChores();
        keeper->EndDay();
    }
    // Shows that the run did meet the shortage it is meant to survive.
    EXPECT_GE(brokeDays, 10);
}

}  // namespace
}  // namespace Nestwell
